// The schema of a new firm database, read back from the file and compared with the tables
// as the firm database is documented: names in creation order, field, index and unique counts,
// fields and indexes of several tables in detail.

#include "schema_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using zv::db::FieldType;

struct ExpectedTable {
    const char* name;
    int fields;
    int indexes;
    int unique;
};

// Creation order: 46 tables, the 20 further tables, 11 tables.
const ExpectedTable ExpectedTables[] = {
    {"Kunden_Tabelle", 43, 4, 1},
    {"Artikel_Tabelle", 95, 2, 1},
    {"Lieferanten_Tabelle", 34, 4, 1},
    {"Lft_Filter_Tabelle", 3, 1, 1},
    {"Lft_Sort_Tabelle", 6, 0, 0},
    {"Lft_Etikettenauswahl_Tabelle", 3, 2, 0},
    {"Lft_Listenauswahl_Tabelle", 3, 2, 0},
    {"Lft_Formularauswahl_Tabelle", 3, 2, 0},
    {"Lft_Gesamt_Bestell_Tabelle", 19, 2, 0},
    {"Bestellungen_Lieferanten_Tabelle", 25, 1, 1},
    {"Lft_Formular_Tabelle", 4, 1, 0},
    {"Firmendaten_Tabelle", 28, 0, 0},
    {"Anrede_Tabelle", 1, 1, 0},
    {"Briefanr_Tabelle", 1, 1, 0},
    {"K_Grname_Tabelle", 1, 1, 0},
    {"L_Grname_Tabelle", 1, 1, 0},
    {"K_Stichw_Tabelle", 1, 1, 0},
    {"L_Stichw_Tabelle", 1, 1, 0},
    {"KundenAusbl_Tabelle", 1, 0, 0},
    {"LieferAusbl_Tabelle", 1, 0, 0},
    {"UstGruppe_Tabelle", 5, 1, 1},
    {"ArtGruppe_Tabelle", 4, 1, 1},
    {"UnterGruppe_Tabelle", 4, 1, 1},
    {"Artikel_Etikettenauswahl_Tabelle", 3, 2, 0},
    {"Artikel_Listenauswahl_Tabelle", 3, 2, 0},
    {"Artikel_Filter_Tabelle", 3, 1, 1},
    {"Lagerort_Tabelle", 1, 1, 0},
    {"Einheit_Tabelle", 1, 1, 0},
    {"Groesse_Tabelle", 1, 1, 0},
    {"Farben_Tabelle", 1, 1, 0},
    {"Bankname_Tabelle", 15, 0, 0},
    {"Stamm1_Tabelle", 4, 1, 0},
    {"Stamm2_Tabelle", 2, 1, 0},
    {"Stamm3_Tabelle", 2, 1, 0},
    {"Gutschrift_Tabelle", 15, 2, 1},
    {"Freifeld_Tabelle1", 1, 0, 0},
    {"Freifeld_Tabelle2", 1, 0, 0},
    {"Rechnung_Tabelle", 60, 4, 1},
    {"Bestell_Tabelle", 20, 3, 0},
    {"Gesamt_Bestell_Tabelle", 21, 2, 0},
    {"Ust_Tabelle", 4, 0, 0},
    {"Lieferbed_Tabelle", 2, 1, 1},
    {"Versandart_Tabelle", 2, 1, 1},
    {"Zahlbed_Tabelle", 1, 1, 0},
    {"Zahlungsweg_Tabelle", 1, 1, 0},
    {"Versandkosten_Tabelle", 3, 1, 0},
    // the twenty further tables
    {"Etikettenauswahl_Tabelle", 3, 2, 0},
    {"Formularauswahl_Tabelle", 3, 2, 0},
    {"Listenauswahl_Tabelle", 3, 2, 0},
    {"SMTP_Tabelle", 8, 0, 0},
    {"Werbung_Tabelle", 1, 0, 0},
    {"Bausteine_Tabelle", 1, 0, 0},
    {"Währung_Tabelle", 3, 0, 0},
    {"Mahntage_Tabelle", 13, 0, 0},
    {"Formular_Tabelle", 4, 1, 0},
    {"Mitarbeiter_Tabelle", 39, 1, 1},
    {"M_Grname_Tabelle", 1, 1, 0},
    {"M_Stichw_Tabelle", 1, 1, 0},
    {"M_Filter_Tabelle", 3, 1, 1},
    {"M_Sort_Tabelle", 6, 0, 0},
    {"M_Etikettenauswahl_Tabelle", 3, 2, 0},
    {"M_Listenauswahl_Tabelle", 3, 2, 0},
    {"M_Formularauswahl_Tabelle", 3, 2, 0},
    {"M_Freifeld_Tabelle", 1, 0, 0},
    {"Nachkomma_Tabelle", 2, 0, 0},
    {"Artikel_Spalten_Tabelle", 1, 0, 0},
    // the last eleven
    {"Konten_Tabelle", 25, 2, 1},
    {"Anlagen_Tabelle", 34, 2, 1},
    {"Konto_DuplAusw_Tabelle", 1, 0, 0},
    {"Belegnummer_Tabelle", 1, 0, 0},
    {"Kontakte_Tabelle", 11, 2, 1},
    {"KonStichw_Tabelle", 1, 1, 0},
    {"DTA_Erfassung_Tabelle", 7, 0, 0},
    {"Statistik_Tabelle", 9, 5, 0},
    {"Filter_Tabelle", 3, 1, 1},
    {"Sort_Tabelle", 6, 0, 0},
    {"Version_Tabelle", 10, 0, 0},
};
constexpr int FirstFurther = 46;
constexpr int FurtherCount = 20;

bool isFurther(int i)
{
    return i >= FirstFurther && i < FirstFurther + FurtherCount;
}

class FirmSchema : public zv::test::FirmDatabaseFixture
{
};

TEST_F(FirmSchema, TablesInCreationOrderWithTheirCounts)
{
    const QStringList names = db().tableNames();
    ASSERT_EQ(names.size(), 77);
    ASSERT_EQ(std::size(ExpectedTables), 77u);
    for (int i = 0; i < 77; ++i) {
        const ExpectedTable& expected = ExpectedTables[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(names.at(i), QString::fromUtf8(expected.name));
        const zv::db::TableInfo info = db().tableInfo(QString::fromUtf8(expected.name));
        EXPECT_EQ(int(info.fields.size()), expected.fields);
        EXPECT_EQ(int(info.indexes.size()), expected.indexes);
        EXPECT_EQ(std::count_if(info.indexes.begin(), info.indexes.end(), [](auto& i) { return i.unique; }),
                  expected.unique);
    }
}

TEST_F(FirmSchema, Totals)
{
    int fields57 = 0, indexes57 = 0, unique57 = 0, fields20 = 0, indexes20 = 0, unique20 = 0;
    const QStringList names = db().tableNames();
    for (int i = 0; i < names.size(); ++i) {
        const zv::db::TableInfo info = db().tableInfo(names.at(i));
        const int unique =
            int(std::count_if(info.indexes.begin(), info.indexes.end(), [](auto& x) { return x.unique; }));
        (isFurther(i) ? fields20 : fields57) += int(info.fields.size());
        (isFurther(i) ? indexes20 : indexes57) += int(info.indexes.size());
        (isFurther(i) ? unique20 : unique57) += unique;
    }
    EXPECT_EQ(fields57, 562);
    EXPECT_EQ(indexes57, 71);
    EXPECT_EQ(unique57, 17);
    EXPECT_EQ(fields20, 102);
    EXPECT_EQ(indexes20, 17);
    EXPECT_EQ(unique20, 2);
}

struct ExpectedField {
    int pos;
    const char* name;
    FieldType type;
    int size; // checked for Text fields only
};

struct FieldCase {
    const char* table;
    std::vector<ExpectedField> fields;
};

void expectFields(const zv::db::TableInfo& info, const std::vector<ExpectedField>& expected)
{
    for (const ExpectedField& e : expected) {
        SCOPED_TRACE(e.pos);
        ASSERT_LT(e.pos, int(info.fields.size()));
        const zv::db::FieldDef& f = info.fields.at(e.pos);
        EXPECT_EQ(f.name, QString::fromUtf8(e.name));
        EXPECT_EQ(f.type, e.type);
        if (e.type == FieldType::Text) {
            EXPECT_EQ(f.size, e.size);
        }
    }
}

TEST_F(FirmSchema, FieldsAtTheirPositions)
{
    constexpr auto T = FieldType::Text, I = FieldType::Integer, L = FieldType::Long, D = FieldType::Double,
                   Dt = FieldType::Date, M = FieldType::Memo;
    const FieldCase cases[] = {
        {"Kunden_Tabelle",
         {{0, "Kundennummer", T, 15},
          {1, "Name_Firma", T, 30},
          {21, "LBestellung", Dt, 0},
          {27, "Datum", Dt, 0},
          {36, "Bemerkung", T, 200},
          {37, "Statist1", D, 0},
          {38, "Statist2", D, 0},
          {39, "Statist3", D, 0},
          {40, "Erfassungsdatum", Dt, 0},
          {41, "Letzte_Aenderung", Dt, 0},
          {42, "Kunde_Sperren", I, 0}}},
        {"Artikel_Tabelle",
         {{0, "Bestellnummer", T, 25},
          {5, "Grösse", T, 25},
          {14, "AktBestand", D, 0},
          {16, "Lagerartikel", I, 0},
          {19, "ab_Einheit1_1", T, 10},
          {40, "Preis1_2", T, 10},
          {78, "Preis10_3", T, 10},
          {90, "Einkaufspreis2", T, 10},
          {91, "Statist1", D, 0},
          {93, "Statist3", D, 0},
          {94, "Bildpfad", T, 255}}},
        {"Lieferanten_Tabelle",
         {{0, "Lieferantennummer", T, 15},
          {29, "Währung", T, 5},
          {30, "Bemerkung", T, 200},
          {31, "Statist1", D, 0},
          {33, "Statist3", D, 0}}},
        {"Lft_Gesamt_Bestell_Tabelle",
         {{0, "Bestellnummer", T, 25},
          {1, "Bezeichnung", T, 50},
          {2, "Zusatz", T, 250},
          {3, "Menge", T, 15},
          {4, "Maßeinheit", T, 25},
          {5, "Abmessungen", T, 25},
          {6, "Grösse", T, 25},
          {7, "Farbe", T, 25},
          {8, "Freifeld1", T, 25},
          {9, "Freifeld2", T, 25},
          {10, "Freifeld3", T, 25},
          {11, "Einzelpreis", T, 10},
          {12, "MwSt_Prozent", T, 6},
          {13, "Rabatt_Prozent", T, 6},
          {14, "Gesamtpreis_Netto", T, 12},
          {15, "Gesamtpreis_Brutto", T, 12},
          {16, "Positionsnummer", I, 0},
          {17, "Typ", T, 1},
          {18, "Rechnungsnummer", T, 15}}},
        {"Bestell_Tabelle",
         {{12, "MwSt_Prozent", T, 6},
          {13, "Rabatt_Prozent", T, 6},
          {17, "Typ", T, 1},
          {18, "Artikelgruppe", T, 30},
          {19, "Untergruppe", T, 30}}},
        {"Gesamt_Bestell_Tabelle",
         {{12, "MwSt_Prozent", T, 6},
          {13, "Rabatt_Prozent", T, 6},
          {18, "Rechnungsnummer", T, 15},
          {19, "Artikelgruppe", T, 30},
          {20, "Untergruppe", T, 30}}},
        {"Bestellungen_Lieferanten_Tabelle",
         {{0, "Bestelldatum", Dt, 0},
          {1, "Laufende_Bestellnummer", T, 15},
          {5, "Kundennummer_beim_Lieferanten", T, 30},
          {21, "B_SortDatum", L, 0},
          {22, "Währung", T, 10},
          {24, "Mitteilung", T, 250}}},
        {"Firmendaten_Tabelle",
         {{0, "F_Firma", T, 30},
          {16, "F_Finanzamt", T, 80},
          {25, "Afa_Privat", L, 0},
          {27, "F_UstIdNr", T, 15}}},
        {"Bankname_Tabelle", {{0, "Bank1", T, 50}, {7, "BIC3", T, 11}, {14, "IBAN5", T, 34}}},
        {"Gutschrift_Tabelle",
         {{0, "Bank1", T, 30},
          {2, "Datum", Dt, 0},
          {3, "Empfänger", T, 50},
          {7, "Währung", T, 3},
          {14, "FormNr", L, 0}}},
        {"Rechnung_Tabelle",
         {{0, "VendrakArt", I, 0},
          {4, "Rechnungsnummer", T, 15},
          {30, "R_SortDatum", L, 0},
          {32, "Verkäufer", T, 45},
          {41, "Lieferscheinnummer", T, 15},
          {50, "VendrakbestNummer", T, 15},
          {52, "GUID_IdentNr", T, 40},
          {59, "R_Ort", T, 30}}},
        {"Ust_Tabelle",
         {{0, "Bezeichnung", T, 30},
          {1, "Kurzbezeichnung", T, 15},
          {2, "Steuersatz", T, 6},
          {3, "In_Hundert", I, 0}}},
        {"SMTP_Tabelle",
         {{0, "Servername", T, 60},
          {1, "Serverport", L, 0},
          {2, "Benutzername", T, 50},
          {3, "Passwort", M, 0},
          {4, "Versender", T, 60},
          {5, "Klartext_Name", T, 50},
          {6, "SSL", I, 0},
          {7, "TSL", I, 0}}},
        {"Währung_Tabelle", {{0, "Homewährung", T, 10}, {1, "Eurokurs", D, 0}, {2, "Fakturierung", T, 255}}},
        {"Mahntage_Tabelle",
         {{0, "Anz_Tage1", I, 0},
          {3, "Anz_Tage4", I, 0},
          {4, "Beschreibung1", T, 30},
          {5, "Kopien1", I, 0},
          {6, "Dateiname1", T, 25},
          {12, "Dateiname3", T, 25}}},
        {"Mitarbeiter_Tabelle",
         {{0, "Mitarbeiternummer", T, 15},
          {11, "Geburtsdatum", Dt, 0},
          {19, "Faellig_bei", T, 20},
          {32, "Bemerkung", T, 200},
          {33, "Erfassungsdatum", Dt, 0},
          {34, "Letzte_Aenderung", Dt, 0},
          {35, "GUID_IdentNr", T, 40},
          {36, "Statist1", D, 0},
          {38, "Statist3", D, 0}}},
        {"Konten_Tabelle",
         {{0, "Kontonummer", L, 0},
          {2, "Steuersatz", I, 0},
          {6, "EA_Konto", T, 1},
          {7, "Kategorie1", T, 30},
          {16, "Kategorie10", T, 30},
          {17, "Summe_Einnahmen", D, 0},
          {24, "Summe_MwstAus_Vorjahr", D, 0}}},
        {"Anlagen_Tabelle",
         {{4, "Nutzungsdauer", T, 2},
          {9, "Afa_Konto", L, 0},
          {10, "Betrag_1Jahr", T, 10},
          {11, "Sond_1Jahr", T, 5},
          {30, "Betrag_11Jahr", T, 10},
          {31, "Sond_11Jahr", T, 5},
          {32, "Vereinfachung", I, 0},
          {33, "Anlagenummer", L, 0}}},
        {"Kontakte_Tabelle",
         {{8, "Text", M, 0}, {9, "Datensatz_IdentNr", T, 15}, {10, "Kontakt_IdentNr", L, 0}}},
        {"Statistik_Tabelle", {{2, "Statist1", I, 0}, {5, "Statist4", L, 0}, {8, "Statist7", D, 0}}},
        {"Version_Tabelle",
         {{0, "Version", I, 0},
          {1, "AktAngebotNummer", L, 0},
          {2, "AktVendrakbestNummer", L, 0},
          {3, "AktLieferNummer", L, 0},
          {4, "AktRechnNummer", L, 0},
          {5, "AktGutschriftNummer", L, 0},
          {6, "AktBestellNummer", L, 0},
          {7, "AktKundenNummer", L, 0},
          {8, "AktLftNummer", L, 0},
          {9, "AktLftBestellnummer", L, 0}}},
        {"Artikel_Spalten_Tabelle", {{0, "Breite", I, 0}}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.table);
        expectFields(db().tableInfo(QString::fromUtf8(c.table)), c.fields);
    }
}

struct IndexCase {
    const char* table;
    std::vector<zv::db::IndexDef> indexes; // in creation order
};

TEST_F(FirmSchema, IndexesWithFieldsAndUniqueFlag)
{
    const IndexCase cases[] = {
        {"Kunden_Tabelle",
         {{"Name_Vorname_Index", "Name_Firma;Vorname", false},
          {"Ort_Strasse_Index", "Ort;Strasse", false},
          {"Kundennummer_Index", "Kundennummer", true},
          {"Firma_Index", "Name_Firma", false}}},
        {"Bestellungen_Lieferanten_Tabelle", {{"Bestellnummer_Index", "Laufende_Bestellnummer", true}}},
        {"Rechnung_Tabelle",
         {{"Rechnungsnummer_Index", "Rechnungsnummer", true},
          {"Angebotnummer_Index", "Angebotnummer", false},
          {"VendrakbestNummer_Index", "VendrakbestNummer", false},
          {"Lieferscheinnummer_Index", "Lieferscheinnummer", false}}},
        {"Bestell_Tabelle",
         {{"Bezeichnung_Index", "Bezeichnung", false},
          {"Bestellnummer_Index", "Bestellnummer", false},
          {"Position_Index", "Positionsnummer", false}}},
        {"Gesamt_Bestell_Tabelle",
         {{"Bezeichnung_Index", "Bezeichnung", false}, {"Rechnungsnummer_Index", "Rechnungsnummer", false}}},
        {"Statistik_Tabelle",
         {{"StatName1_Index", "StatName1", false},
          {"StatName2_Index", "StatName2", false},
          {"Statist1_Index", "-Statist1;StatName1", false},
          {"Statist2_Index", "-Statist4;StatName1", false},
          {"Statist3_Index", "-Statist4;StatName1", false}}},
        {"Gutschrift_Tabelle", {{"FormNr_Index", "FormNr", true}, {"Datum_Index", "Datum", false}}},
        {"Briefanr_Tabelle", {{"BriefAnr_Index", "Briefanrede", false}}},
        {"Mitarbeiter_Tabelle", {{"Mitarbeiter_Index", "Mitarbeiternummer", true}}},
        {"M_Filter_Tabelle", {{"IdentNr_Index", "Ident_Nr", true}}},
        {"M_Formularauswahl_Tabelle",
         {{"Beschreibung_Index", "Beschreibung", false}, {"Dateiname_Index", "Dateiname", false}}},
        {"Kontakte_Tabelle", {{"Datum_Index", "Datum", false}, {"Kontakt_Index", "Kontakt_IdentNr", true}}},
        {"Konten_Tabelle",
         {{"Bezeichnung_Index", "Bezeichnung", false}, {"Kontonummer_Index", "Kontonummer", true}}},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.table);
        const zv::db::TableInfo info = db().tableInfo(QString::fromUtf8(c.table));
        ASSERT_EQ(info.indexes.size(), c.indexes.size());
        for (std::size_t i = 0; i < c.indexes.size(); ++i) {
            EXPECT_EQ(info.indexes[i].name, c.indexes[i].name);
            EXPECT_EQ(info.indexes[i].fields, c.indexes[i].fields);
            EXPECT_EQ(info.indexes[i].unique, c.indexes[i].unique);
        }
    }
}

// Our own indexes stand beside the schema's (not among them) and find rows in the orders in use.
TEST_F(FirmSchema, ExtraIndexesExistBesideTheSchema)
{
    const std::pair<const char*, int> tables[] = {
        {"Kunden_Tabelle", 2},      {"Rechnung_Tabelle", 8},       {"Kontakte_Tabelle", 1},
        {"Artikel_Tabelle", 4},     {"Gesamt_Bestell_Tabelle", 2}, {"Lft_Gesamt_Bestell_Tabelle", 1},
        {"Lieferanten_Tabelle", 2}, {"Mitarbeiter_Tabelle", 1}};
    for (const auto& [table, extra] : tables) {
        SCOPED_TRACE(table);
        const int inFile =
            db().scalar(
                    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                   "AND sql IS NOT NULL"),
                    {QString::fromUtf8(table)})
                .toInt();
        EXPECT_EQ(inFile, int(db().tableInfo(QString::fromUtf8(table)).indexes.size()) + extra);
    }
}

// The hand-pick grid of the transfers counts the open invoices of a period at every opening: from
// one index, narrowed by all three terms, without reading a row.
TEST_F(FirmSchema, OpenInvoicesOfAPeriodAreCountedFromTheIndexAlone)
{
    const auto plan = db().query(
        "EXPLAIN QUERY PLAN SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 AND "
        "R_SortDatum >= ? AND R_SortDatum <= ?",
        {20240101, 20241231});
    ASSERT_EQ(plan.size(), 1u);
    const QString detail = plan.front().values.last().toString();
    EXPECT_TRUE(detail.contains("COVERING INDEX")) << detail.toStdString();
    EXPECT_TRUE(detail.contains("Bezahlt=?")) << detail.toStdString();
    EXPECT_TRUE(detail.contains("R_SortDatum>?")) << detail.toStdString();
}

// The filters, joins and orders that the program uses on large tables run on an index:
// no full scan and no sort of their own.
TEST_F(FirmSchema, OrdersAndFiltersInUseRunOnAnIndex)
{
    const char* queries[] = {
        "SELECT rowid FROM Kunden_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse",
        "SELECT rowid FROM Rechnung_Tabelle WHERE Kundennummer = ?",
        "SELECT rowid FROM Gesamt_Bestell_Tabelle WHERE Bestellnummer = ?",
        "SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Sammelrechnung = 0 AND R_SortDatum "
        ">= ? "
        "AND R_SortDatum <= ? AND Bezahlt = 0",
        "SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 1 AND R_SortDatum >= ? AND R_SortDatum <= "
        "?",
        "SELECT count(*) FROM Rechnung_Tabelle WHERE Sammelrechnung = 1",
        // the overviews' rows of a period in their order, read in windows
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Sammelrechnung = 0 AND R_SortDatum >= ? "
        "AND R_SortDatum <= ? ORDER BY R_SortDatum, Rechnungsdatum, Rechnungsnummer, rowid",
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Sammelrechnung = 0 AND R_SortDatum >= ? "
        "AND R_SortDatum <= ? AND Bezahlt = 1 ORDER BY R_SortDatum DESC, Rechnungsdatum DESC, "
        "Rechnungsnummer "
        "DESC, rowid DESC",
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 1 AND R_SortDatum >= ? AND R_SortDatum <= ? "
        "ORDER BY R_SortDatum, Rechnungsdatum, Rechnungsnummer, rowid",
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 ORDER BY Rechnungsdatum, "
        "Rechnungsnummer, rowid",
        // the open invoices of a period in the transfers' hand-pick grid, read in windows
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 AND R_SortDatum >= ? AND "
        "R_SortDatum <= ? ORDER BY R_SortDatum, Rechnungsdatum, Rechnungsnummer, rowid",
        "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 AND Zahlungsziel < ? "
        "ORDER BY Zahlungsziel, Rechnungsdatum, rowid",
        "SELECT rowid FROM Kontakte_Tabelle WHERE Datensatz_IdentNr = ?",
        "SELECT rowid FROM Artikel_Tabelle WHERE Umsatzsteuergruppe = ?",
        "SELECT rowid FROM Artikel_Tabelle WHERE Lieferanten_Nr1 = ?",
        "SELECT rowid FROM Artikel_Tabelle WHERE Lieferanten_Nr2 = ?",
        "SELECT rowid FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = ? ORDER BY Positionsnummer",
        "SELECT rowid FROM Lft_Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = ? ORDER BY Positionsnummer",
        "SELECT rowid FROM Lieferanten_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse",
        // the payment list's total, read from the amounts alone
        "SELECT Betrag FROM DTA_Erfassung_Tabelle",
        // the marked rows that a new marking resets
        "SELECT rowid FROM Kunden_Tabelle WHERE Statist1 IS NULL OR Statist1 < 0 OR Statist1 > 0",
        "SELECT rowid FROM Mitarbeiter_Tabelle WHERE Statist1 IS NULL OR Statist1 < 0 OR Statist1 > 0",
    };
    for (const char* sql : queries) {
        SCOPED_TRACE(sql);
        const QString text = QString::fromUtf8(sql);
        const auto plan =
            db().query("EXPLAIN QUERY PLAN " + text, text.contains('?') ? QVariantList{"1"} : QVariantList{});
        ASSERT_FALSE(plan.empty());
        for (const auto& row : plan) {
            const QString detail = row.values.last().toString();
            EXPECT_TRUE(detail.contains("INDEX")) << detail.toStdString();
            EXPECT_FALSE(detail.contains("TEMP B-TREE")) << detail.toStdString();
        }
    }
}

} // namespace
