// The colour list editor and the article caption editor, on their own and as the article window's
// master-data commands reload what they changed.
#include "artikel_fixture.h"

#include "app/state/global_state.h"
#include "masterdata/articles/FarbenInp.h"
#include "masterdata/form/freifInp.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::test::artikel_stammdaten
{
namespace
{

using namespace zv::artikel;

class FarbenTest : public ArtikelTest
{
  protected:
    void farben(const QStringList& namen)
    {
        for (const QString& name : namen)
            execute("INSERT INTO Farben_Tabelle (Farbe) VALUES (?)", {name});
    }
    // Adds one colour as a user does and saves it.
    static void speichere(FarbenInp& editor, const QString& name)
    {
        if (!editor.adding())
            editor.AddDaten();
        editor.sevText1()->setText(name);
        editor.SaveDaten();
    }
    // The colours from the first to the last, as the window shows them.
    static QStringList durchblaettern(FarbenInp& editor)
    {
        QStringList gezeigt;
        editor.FirstDaten();
        for (int i = 0; i < editor.recordset().RecordCount(); ++i) {
            gezeigt << editor.sevText1()->text();
            editor.NextDaten();
        }
        return gezeigt;
    }
};

TEST_F(FarbenTest, ASavedColourStartsTheNextAtOnceUntilTheTwentieth)
{
    QStringList vorhanden;
    for (int i = 1; i <= 18; ++i)
        vorhanden << QString("Farbe %1").arg(i, 2, 10, QChar('0'));
    farben(vorhanden);
    FarbenInp editor;
    speichere(editor, "Zinnober");
    EXPECT_TRUE(editor.adding());
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_TRUE(editor.sevText1()->text().isEmpty());
    EXPECT_TRUE(editor.sevText1()->isEnabled());

    speichere(editor, "Azur"); // the twentieth
    EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8("Keine weitere Eingabe mehr möglich")});
    EXPECT_FALSE(editor.adding());
    EXPECT_FALSE(G().Neu_Modus);
    EXPECT_EQ(editor.sevText1()->text(), "Azur"); // the first colour of the list
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Farben_Tabelle").toInt(), 20);

    editor.AddDaten();
    EXPECT_FALSE(editor.adding());
    EXPECT_EQ(meldungen().size(), 2);
}

TEST_F(FarbenTest, ColoursComeInGermanOrderWithDuplicatesAndBlanksAsTyped)
{
    FarbenInp editor;
    for (const char* name : {"Rot", "Oliv", "Ölgrün", "rot", "   "})
        speichere(editor, QString::fromUtf8(name));
    editor.sevText1()->clear();
    editor.SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst Text eingeben"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::None);
    EXPECT_TRUE(editor.adding());
    editor.CancelDaten();

    EXPECT_EQ(durchblaettern(editor),
              (QStringList{"   ", QString::fromUtf8("Ölgrün"), "Oliv", "Rot", "rot"}));
    EXPECT_EQ(rows("SELECT Farbe FROM Farben_Tabelle WHERE Farbe = '   ' COLLATE BINARY"),
              QStringList{"   "});
}

TEST_F(FarbenTest, CancellingTheAddAfterASaveShowsTheFirstColour)
{
    farben({"Grau", "Blau"});
    FarbenInp editor;
    editor.LastDaten();
    speichere(editor, "Weiss");
    editor.CancelDaten();
    EXPECT_FALSE(editor.adding());
    EXPECT_EQ(editor.sevText1()->text(), "Blau");
}

TEST_F(FarbenTest, CancellingAnAddOnAnEmptyListStoresNothing)
{
    FarbenInp editor;
    editor.AddDaten();
    editor.sevText1()->setText("Rot");
    editor.CancelDaten();
    EXPECT_TRUE(editor.sevText1()->text().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Farben_Tabelle").toInt(), 0);
}

TEST_F(FarbenTest, DeletingTheOnlyColourLeavesAnEmptyList)
{
    farben({"Rot"});
    FarbenInp editor;
    editor.DelDaten(); // Yes is the default answer
    EXPECT_TRUE(editor.sevText1()->text().isEmpty());
    editor.DelDaten();
    EXPECT_EQ(meldungen(), (QStringList{QString::fromUtf8("Aktuellen Datensatz löschen?"),
                                        QString::fromUtf8("Zuerst einen Datensatz auswählen")}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Farben_Tabelle").toInt(), 0);
}

TEST_F(FarbenTest, TheArticleWindowOffersTheColoursInOrderAfterTheEditor)
{
    farben({"Rot", "Blau"});
    artikel("A-1", "Schraube", "Voll", {{"Farbe", "Rot"}});
    oeffne();
    beimNaechstenDialog([](QDialog* dialog) {
        auto* editor = dynamic_cast<FarbenInp*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Farben eingeben");
        editor->AddDaten();
        editor->sevText1()->setText("Gelb");
        editor->SaveDaten();
        editor->CancelDaten();
    });
    fenster->findChild<QAction*>("mnuStammFarben")->trigger();
    QStringList angeboten;
    for (int i = 0; i < fenster->Combo1(Farbe)->count(); ++i)
        angeboten << fenster->Combo1(Farbe)->itemText(i);
    EXPECT_EQ(angeboten, (QStringList{"Blau", "Gelb", "Rot"}));
    EXPECT_EQ(box(Farbe), "Rot");
}

// ---- The article captions ----

using FreifeldTest = ArtikelTest;

TEST_F(FreifeldTest, ANewFirmStoresTheSevenDefaultCaptionsOnTheFirstSave)
{
    freifInp2 editor;
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(editor.Text1(k)->text().isEmpty()) << k;
    editor.SaveButton()->click();
    const QStringList vorgaben{"Einheit:",  "Abmessungen:", QString::fromUtf8("Grösse:"),
                               "Farbe:",    "Freifeld1:",   "Freifeld2:",
                               "Freifeld3:"};
    EXPECT_EQ(rows("SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid"), vorgaben);

    freifInp2 nochmals; // saved again unchanged: again exactly seven rows
    nochmals.SaveButton()->click();
    EXPECT_EQ(rows("SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid"), vorgaben);
}

TEST_F(FreifeldTest, EmptyBoxesGetTheirDefaultAndBlanksStayBlanks)
{
    freifInp2 editor;
    const QStringList getippt{"Gebinde", "", "", "  ", "Hersteller:", "Zolltarif-Nr", ""};
    for (int k = 0; k < 7; ++k)
        editor.Text1(k)->setText(getippt[k]);
    editor.Text1(6)->setText("Ein sehr langer Name");
    EXPECT_EQ(editor.Text1(6)->text(), "Ein sehr lan"); // twelve characters
    editor.Text1(6)->clear();
    editor.SaveButton()->click();
    EXPECT_EQ(rows("SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid"),
              (QStringList{"Gebinde", "Abmessungen:", QString::fromUtf8("Grösse:"), "  ",
                           "Hersteller:", "Zolltarif-Nr", "Freifeld3:"}));
}

TEST_F(FreifeldTest, CancelLeavesTheTableAsItWas)
{
    execute("INSERT INTO Freifeld_Tabelle2 VALUES ('A:'), ('B:'), ('C:'), ('D:'), ('E:'), ('F:'), ('G:')");
    freifInp2 editor;
    EXPECT_EQ(editor.Text1(3)->text(), "D:");
    for (int k = 0; k < 7; ++k)
        editor.Text1(k)->setText("anders");
    editor.CancelButton()->click();
    EXPECT_EQ(rows("SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid"),
              (QStringList{"A:", "B:", "C:", "D:", "E:", "F:", "G:"}));
}

TEST_F(FreifeldTest, TheArticleWindowRelabelsItsFieldsAfterTheEditor)
{
    artikel("A-1", "Schraube", "Voll", {{"Farbe", "Rot"}});
    oeffne();
    EXPECT_EQ(fenster->Beschriftung(Farbe)->text(), "Farbe:");
    beimNaechstenDialog([](QDialog* dialog) {
        auto* editor = qobject_cast<freifInp2*>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->Text1(3)->setText("Farbton");
        editor->Text1(4)->setText("Marke:");
        editor->SaveButton()->click();
    });
    fenster->findChild<QAction*>("mnuStammFreifeld")->trigger();
    EXPECT_EQ(fenster->Beschriftung(Farbe)->text(), "Farbton:");
    EXPECT_EQ(fenster->Beschriftung(Freifeld1)->text(), "Marke:");
    EXPECT_EQ(fenster->Beschriftung(Einheit)->text(), "Einheit:");
    EXPECT_EQ(box(Farbe), "Rot");

    beimNaechstenDialog([](QDialog* dialog) {
        auto* editor = qobject_cast<freifInp2*>(dialog);
        editor->Text1(3)->setText("Anders");
        editor->CancelButton()->click();
    });
    fenster->findChild<QAction*>("mnuStammFreifeld")->trigger();
    EXPECT_EQ(fenster->Beschriftung(Farbe)->text(), "Farbton:");
}

} // namespace
} // namespace zv::test::artikel_stammdaten
