// A record window closed while a row is being added asks what to do with it: "Ja" saves it and the
// window goes, "Nein" drops it and the window goes, "Abbrechen" keeps the window with the row in hand.
#include "artikel_fixture.h"
#include "eintrag_beim_schliessen.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "support/firm_fixture.h"
#include "support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace zv::test
{
namespace
{

using namespace schliessen;

// Events are processed between focus and typing so that whatever hangs on the focus change has run
// before the first key arrives.
void tippe(QWidget* box, const QString& text)
{
    box->setFocus();
    QApplication::processEvents();
    typeText(box, text);
}

class LieferantSchliessen : public FirmTest
{
};

TEST_F(LieferantSchliessen, AsksBeforeTheSupplierInHandGoes)
{
    // Each answer starts from a table with one supplier and an emptied message list, so the counts
    // and messages belong to this round alone.
    for (const Fall& fall : Faelle) {
        execute("DELETE FROM Lieferanten_Tabelle");
        execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma) VALUES ('1', 'Adler')");
        boxes.clearShown();
        LieferantInp fenster;
        fenster.show();
        QApplication::processEvents();
        fenster.AddDaten();
        tippe(fenster.Text1(lieferanten::Lieferantennummer), "2");
        tippe(fenster.Text1(lieferanten::Name_Firma), "Berg");
        // The answer must be laid ready before close(), because the question is asked and answered
        // inside that call.
        boxes.answer(fall.antwort);
        fenster.close();
        EXPECT_EQ(meldungen(), QStringList{Frage}) << int(fall.antwort);
        EXPECT_EQ(fenster.isVisible(), !fall.geschlossen) << int(fall.antwort);
        // One row was there before: Yes adds "Berg" and gives 2, No leaves 1, and Cancel also
        // leaves 1 because the new row is still unsaved in the window.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lieferanten_Tabelle").toInt(), fall.zeilen)
            << int(fall.antwort);
        // Adding mode lasts exactly as long as the window stays open with its row.
        EXPECT_EQ(G().Neu_Modus, !fall.geschlossen) << int(fall.antwort);
        // After Cancel the window is still adding. Neu_Modus is global state, so the row is
        // dropped here before the next round begins.
        fenster.CancelDaten();
    }
}

TEST_F(LieferantSchliessen, GoesUnaskedWhileBrowsing)
{
    execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma) VALUES ('1', 'Adler')");
    LieferantInp fenster;
    fenster.show();
    QApplication::processEvents();
    // Without AddDaten there is no row in hand, so no answer is prepared and none may be needed.
    fenster.close();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(meldungen().isEmpty());
}

class ArtikelSchliessen : public ArtikelTest
{
};

TEST_F(ArtikelSchliessen, AsksBeforeTheArticleInHandGoes)
{
    for (const Fall& fall : Faelle) {
        execute("DELETE FROM Artikel_Tabelle");
        artikel("A-1", "Schraube");
        boxes.clearShown();
        oeffne();
        fenster->AddDaten();
        tippe(zv::artikel::Bestellnummer, "A-2");
        tippe(zv::artikel::Bezeichnung, "Mutter");
        fenster->Combo1(zv::artikel::Umsatzsteuergruppe)->setCurrentIndex(0);
        boxes.answer(fall.antwort);
        fenster->close();
        EXPECT_EQ(meldungen(), QStringList{Frage}) << int(fall.antwort);
        EXPECT_EQ(fenster->isVisible(), !fall.geschlossen) << int(fall.antwort);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Artikel_Tabelle").toInt(), fall.zeilen) << int(fall.antwort);
        EXPECT_EQ(G().Neu_Modus, !fall.geschlossen) << int(fall.antwort);
        fenster->CancelDaten();
        // The window belongs to the fixture and would outlive the round; it is released before the
        // next round empties the table and opens a new one.
        fenster.reset();
    }
}

} // namespace
} // namespace zv::test
