// The rows a new firm database starts with, each in its stored order with its values.

#include "schema_fixture.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using Values = std::vector<QVariant>;

class DefaultRows : public zv::test::FirmDatabaseFixture
{
  protected:
    static std::vector<Values> rows(const char* table)
    {
        std::vector<Values> result;
        for (const zv::db::Row& row : db().query(
                 QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf8(table)))) {
            result.emplace_back(row.values.begin(), row.values.end());
        }
        return result;
    }
};

const QVariant Null;

void expectRows(const std::vector<Values>& actual, const std::vector<Values>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(actual[r].size(), expected[r].size());
        for (std::size_t c = 0; c < expected[r].size(); ++c) {
            SCOPED_TRACE(c);
            const QVariant& e = expected[r][c];
            const QVariant& a = actual[r][c];
            if (e.isNull()) {
                EXPECT_TRUE(a.isNull());
            } else if (e.typeId() == QMetaType::Int) {
                EXPECT_FALSE(a.isNull());
                EXPECT_EQ(a.toLongLong(), e.toLongLong());
            } else if (e.typeId() == QMetaType::Double) {
                EXPECT_EQ(a.toDouble(), e.toDouble());
            } else {
                EXPECT_EQ(a.toString(), e.toString());
            }
        }
    }
}

std::vector<Values> repeated(int count, const Values& row)
{
    return std::vector<Values>(count, row);
}

TEST_F(DefaultRows, CaptionsHidingFlagsAndBookingCarryOver)
{
    expectRows(rows("Freifeld_Tabelle1"), {{"Zusatz:"},
                                           {"Zusatz:"},
                                           {"Gruppe:"},
                                           {"Stichwort:"},
                                           {"Freifeld1:"},
                                           {"Freifeld2:"},
                                           {"Freifeld3:"},
                                           {"Datum:"}});
    expectRows(rows("KundenAusbl_Tabelle"), repeated(37, {0}));
    expectRows(rows("LieferAusbl_Tabelle"), repeated(31, {0}));
    expectRows(rows("Konto_DuplAusw_Tabelle"), repeated(10, {0}));
}

TEST_F(DefaultRows, FormLayoutFiles)
{
    expectRows(rows("Formular_Tabelle"), {
                                             {1, "Rechnungsformular1", 1, "Rechnung1.lst"},
                                             {1, "Rechnungsformular2", 1, "Rechnung2.lst"},
                                             {1, "Rechnungsformular3", 1, "Rechnung3.lst"},
                                             {1, "Rechnungsformular4", 1, "Rechnung4.lst"},
                                             {1, "Rechnungsformular5", 1, "Rechnung5.lst"},
                                             {1, "Rechnungsformular6", 1, "Rechnung6.lst"},
                                             {2, "Angebotformular1", 1, "Angebot1.lst"},
                                             {2, "Angebotformular2", 1, "Angebot2.lst"},
                                             {2, "Angebotformular3", 1, "Angebot3.lst"},
                                             {3, "Lieferscheinformular1", 1, "Lieferschein1.lst"},
                                             {3, "Lieferscheinformular2", 1, "Lieferschein2.lst"},
                                             {3, "Lieferscheinformular3", 1, "Lieferschein3.lst"},
                                             {4, "Bestätigungsformular1", 1, "Bestätigung1.lst"},
                                             {4, "Bestätigungsformular2", 1, "Bestätigung2.lst"},
                                             {4, "Bestätigungsformular3", 1, "Bestätigung3.lst"},
                                             {5, "Storno-Fomular1", 1, "Storno1.lst"},
                                             {5, "Storno-Fomular2", 1, "Storno2.lst"},
                                             {5, "Storno-Fomular3", 1, "Storno3.lst"},
                                             {9, "Geschäftsbrief", 1, "Geschaeftsbrief.hed"},
                                         });
}

TEST_F(DefaultRows, DunningVatCurrencyDecimalsWidthsVersion)
{
    expectRows(rows("Mahntage_Tabelle"),
               {{Null, Null, Null, Null, "1. Mahnung", 1, "Mahnung1.lst", "2. Mahnung", 1, "Mahnung2.lst",
                 "3. Mahnung", 1, "Mahnung3.lst"}});
    expectRows(rows("Ust_Tabelle"),
               {{"steuerfrei", "steuerfrei", "0,00", 0}, {"nur Steuer", "nur Steuer", "100,00", 0}});
    expectRows(rows("Währung_Tabelle"), {{"EUR", 1.9558300000000002, "Brutto"}});
    expectRows(rows("Nachkomma_Tabelle"), {{2, 2}});
    expectRows(rows("Artikel_Spalten_Tabelle"),
               {{1800}, {4000}, {0}, {2000}, {2000}, {2000}, {2000}, {2500}, {2500}, {2500}, {2500}, {2500}});
    expectRows(rows("Lft_Formular_Tabelle"), {{1, "Bestellformular1", 1, "Bestellung1.lst"},
                                              {1, "Bestellformular2", 1, "Bestellung2.lst"},
                                              {3, "Lieferanten-Etikett", 1, "LftEtikett.lbl"}});
    expectRows(rows("Version_Tabelle"),
               {{240, 100000, 200000, 300000, 400000, 1, 1, 500000, 600000, 700000}});
    expectRows(rows("M_Formularauswahl_Tabelle"),
               {{"Karte A4", "Mitarbeiterkarte.crd", "Mitarbeiterkarte.crd"},
                {"Karten A6, 4 je Seite", "MitarbeiterkarteA6.crd", "MitarbeiterkarteA6.crd"}});
}

TEST_F(DefaultRows, EveryOtherTableStartsEmpty)
{
    const QStringList filled = {
        "Freifeld_Tabelle1", "KundenAusbl_Tabelle", "LieferAusbl_Tabelle", "Formular_Tabelle",
        "Lft_Formular_Tabelle", "Mahntage_Tabelle", "Ust_Tabelle", "Konto_DuplAusw_Tabelle",
        QStringLiteral("Währung_Tabelle"), "Nachkomma_Tabelle", "Artikel_Spalten_Tabelle", "Version_Tabelle",
        // the layouts of master-data printing
        "Etikettenauswahl_Tabelle", "Listenauswahl_Tabelle", "Artikel_Etikettenauswahl_Tabelle",
        "Artikel_Listenauswahl_Tabelle", "M_Etikettenauswahl_Tabelle", "M_Listenauswahl_Tabelle",
        "M_Formularauswahl_Tabelle", "Lft_Etikettenauswahl_Tabelle", "Lft_Listenauswahl_Tabelle",
        "Lft_Formularauswahl_Tabelle"};
    for (const QString& table : db().tableNames()) {
        if (filled.contains(table))
            continue;
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt(), 0);
    }
}

// A new database takes over the captions of the firm open before.
TEST(DefaultRowsCaptions, TakesTheCaptionsHandedOver)
{
    zv::test::TempFolder folder;
    const QStringList captions = {
        "Abteilung:", "Zusatz2:", "Branche:", "Stichwort:", "Kdnr alt:", "Frei 2:", "Frei 3:", "Geburtstag:"};
    zv::db::Database db = zv::schema::createFirmDatabase(folder.file("captions.mdb"), captions);
    const auto stored = db.query(QStringLiteral("SELECT Freifeld FROM Freifeld_Tabelle1 ORDER BY rowid"));
    ASSERT_EQ(stored.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(stored[k].value(0).toString(), captions[k]);
}

} // namespace
