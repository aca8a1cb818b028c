// The record windows bind each box to its field by the field's name: a table whose columns are
// stored in another order (as a migration may leave it) shows every box right and saves it back
// into the same field.
#include "artikel_fixture.h"
#include "kunden_fixture.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"
#include "support/column_order.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

namespace zv::test
{
namespace
{

// Boxes and the texts stored in their fields.
using Werte = std::vector<std::pair<int, QString>>;

void schreibe(db::Database& db, const QString& tabelle, const QStringList& felder, const Werte& werte)
{
    QStringList namen;
    QStringList fragen;
    QVariantList daten;
    for (const auto& [box, text] : werte) {
        namen << db::quotedName(felder.at(box));
        fragen << QStringLiteral("?");
        daten << text;
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(db::quotedName(tabelle), namen.join(", "), fragen.join(", ")),
               daten);
}

QString gespeichert(db::Database& db, const QString& tabelle, const QString& feld)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM %2").arg(db::quotedName(feld), db::quotedName(tabelle)))
        .toString();
}

void tippeNeu(QWidget* box, const QString& text)
{
    box->setFocus();
    QApplication::processEvents();
    qobject_cast<QLineEdit*>(box)->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

const QStringList Kundenfelder = {"Kundennummer", "Name_Firma", "Vorname", "Zusatz",
                                  "Strasse",      "Land",       "Plz",     "Ort"};

TEST_F(KundenTest, BoxesFollowTheFieldNamesInAnotherColumnOrder)
{
    kehreSpaltenUm(firmenDB(), "Kunden_Tabelle");
    const Werte werte = {{kunden::Kundennummer, "4711"}, {kunden::Name_Firma, "Adler"},
                         {kunden::Vorname, "Anna"},      {kunden::Strasse, "Weg 1"},
                         {kunden::Plz, "58507"},         {kunden::Ort, "Lüdenscheid"}};
    schreibe(firmenDB(), "Kunden_Tabelle", Kundenfelder, werte);
    oeffne();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(box(feld), text) << Kundenfelder.at(feld).toStdString();
    }
    maske->EditDaten();
    tippeNeu(maske->Text1(kunden::Vorname), "Berta");
    maske->SaveDaten();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(gespeichert(firmenDB(), "Kunden_Tabelle", Kundenfelder.at(feld)),
                  feld == kunden::Vorname ? QString("Berta") : text)
            << Kundenfelder.at(feld).toStdString();
    }
}

const QStringList Lieferantenfelder = {
    "Lieferantennummer", "KdNr_Lieferant", "Name_Firma", "Vorname", "Zusatz",
    "Strasse",           "Land",           "Plz",        "Ort"};

class LieferantSpalten : public FirmTest
{
};

TEST_F(LieferantSpalten, BoxesFollowTheFieldNamesInAnotherColumnOrder)
{
    kehreSpaltenUm(firmenDB(), "Lieferanten_Tabelle");
    const Werte werte = {{lieferanten::Lieferantennummer, "70"},
                         {lieferanten::KdNr_Lieferant, "K-9"},
                         {lieferanten::Name_Firma, "Berg"},
                         {lieferanten::Strasse, "Gasse 2"},
                         {lieferanten::Ort, "Hagen"}};
    schreibe(firmenDB(), "Lieferanten_Tabelle", Lieferantenfelder, werte);
    LieferantInp fenster;
    fenster.show();
    QApplication::processEvents();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(fenster.boxText(feld), text) << Lieferantenfelder.at(feld).toStdString();
    }
    fenster.EditDaten();
    tippeNeu(fenster.Text1(lieferanten::Ort), "Iserlohn");
    fenster.SaveDaten();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(gespeichert(firmenDB(), "Lieferanten_Tabelle", Lieferantenfelder.at(feld)),
                  feld == lieferanten::Ort ? QString("Iserlohn") : text)
            << Lieferantenfelder.at(feld).toStdString();
    }
}

const QStringList Artikelfelder = {"Bestellnummer", "Bezeichnung", "Zusatz", "Einheit", "Abmessungen"};

class ArtikelSpalten : public ArtikelTest
{
};

TEST_F(ArtikelSpalten, BoxesFollowTheFieldNamesInAnotherColumnOrder)
{
    kehreSpaltenUm(firmenDB(), "Artikel_Tabelle");
    artikel("A-1", "Schraube", "Voll", {{"Zusatz", "verzinkt"}, {"Abmessungen", "M6"}});
    const Werte werte = {{zv::artikel::Bestellnummer, "A-1"},
                         {zv::artikel::Bezeichnung, "Schraube"},
                         {zv::artikel::Zusatz, "verzinkt"},
                         {zv::artikel::Abmessungen, "M6"}};
    oeffne();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(box(feld), text) << Artikelfelder.at(feld).toStdString();
    }
    EXPECT_EQ(box(zv::artikel::Umsatzsteuergruppe), "Voll");
    fenster->EditDaten();
    tippeNeu(fenster->Text1(zv::artikel::Abmessungen), "M8");
    fenster->SaveDaten();
    for (const auto& [feld, text] : werte) {
        EXPECT_EQ(gespeichert(firmenDB(), "Artikel_Tabelle", Artikelfelder.at(feld)),
                  feld == zv::artikel::Abmessungen ? QString("M8") : text)
            << Artikelfelder.at(feld).toStdString();
    }
    EXPECT_EQ(gespeichert(firmenDB(), "Artikel_Tabelle", "Umsatzsteuergruppe"), "Voll");
}

} // namespace
} // namespace zv::test
