#include "schema/schema_tables.h"

namespace zv::schema
{

namespace
{

void append(std::vector<zv::db::TableDef>& all, std::vector<zv::db::TableDef> part)
{
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
}

} // namespace

std::vector<zv::db::TableDef> firmDatabaseTables()
{
    std::vector<zv::db::TableDef> all;
    append(all, customerArticleSupplierTables());
    append(all, supplierOrderTables());
    append(all, firmLookupTables());
    append(all, articlePresetTables());
    append(all, bankTransferTables());
    append(all, documentTables());
    append(all, vatTermsTables());
    append(all, additionalTables());
    append(all, accountAssetTables());
    append(all, contactVersionTables());
    return all;
}

QStringList fieldNamesOf(const QString& table)
{
    static const std::vector<zv::db::TableDef> tables = firmDatabaseTables();
    QStringList names;
    for (const zv::db::TableDef& def : tables) {
        if (def.name.compare(table, Qt::CaseInsensitive) == 0) {
            for (const zv::db::FieldDef& field : def.fields) {
                names << field.name;
            }
            break;
        }
    }
    return names;
}

const std::vector<ExtraIndex>& extraIndexes()
{
    static const std::vector<ExtraIndex> indexes = {
        // the customers' default order in the main window
        {"Kunden_Tabelle", {"Name_Firma_Vorname_Ort_Strasse", "Name_Firma;Vorname;Ort;Strasse", false}},
        // the documents of one customer
        {"Rechnung_Tabelle", {"Kundennummer", "Kundennummer", false}},
        // the document overviews: the orders/invoices or quotes of a period, with the fields of
        // the other terms and of the order, so that the rows found are counted and ordered from
        // the index alone; the open collective orders
        {"Rechnung_Tabelle",
         {"VendrakArt_R_SortDatum",
          "VendrakArt;R_SortDatum;Sammelrechnung;Bezahlt;Rechnungsdatum;Rechnungsnummer", false}},
        // the same periods in the overviews' order (date, then number, then as added): SQLite
        // walks a period along it, so a window of rows costs a few index reads, not a sort
        {"Rechnung_Tabelle",
         {"VendrakArt_R_SortDatum_Rechnungsdatum", "VendrakArt;R_SortDatum;Rechnungsdatum;Rechnungsnummer",
          false}},
        {"Rechnung_Tabelle", {"Sammelrechnung", "Sammelrechnung", false}},
        // the open orders and invoices, oldest first (incoming payments)
        {"Rechnung_Tabelle",
         {"VendrakArt_Bezahlt_Rechnungsdatum", "VendrakArt;Bezahlt;Rechnungsdatum;Rechnungsnummer", false}},
        // the open ones of a period in date order (the hand-pick grid of the transfers): counted
        // and read in windows from the index alone
        {"Rechnung_Tabelle",
         {"VendrakArt_Bezahlt_R_SortDatum", "VendrakArt;Bezahlt;R_SortDatum;Rechnungsdatum;Rechnungsnummer",
          false}},
        // the overdue ones, longest overdue first (dunning run)
        {"Rechnung_Tabelle",
         {"VendrakArt_Bezahlt_Zahlungsziel", "VendrakArt;Bezahlt;Zahlungsziel;Rechnungsdatum", false}},
        // the orders/invoices of one sales representative in date order (the commission report)
        {"Rechnung_Tabelle",
         {"GUID_IdentNr_Rechnungsdatum", "GUID_IdentNr;VendrakArt;Rechnungsdatum", false}},
        // the contacts of one customer
        {"Kontakte_Tabelle", {"Datensatz_IdentNr", "Datensatz_IdentNr", false}},
        // the suppliers' default order in the supplier window
        {"Lieferanten_Tabelle", {"Name_Firma_Vorname_Ort_Strasse", "Name_Firma;Vorname;Ort;Strasse", false}},
        // the articles of one VAT group (renaming a group)
        {"Artikel_Tabelle", {"Umsatzsteuergruppe", "Umsatzsteuergruppe", false}},
        // the articles of one supplier, as first or second supplier (a renumbered supplier), and
        // in description order (the supplier-order picker reads both in that order and merges them)
        {"Artikel_Tabelle", {"Lieferanten_Nr1_Bezeichnung", "Lieferanten_Nr1;Bezeichnung", false}},
        {"Artikel_Tabelle", {"Lieferanten_Nr2_Bezeichnung", "Lieferanten_Nr2;Bezeichnung", false}},
        // the positions of one document in position order
        {"Gesamt_Bestell_Tabelle", {"Rechnungsnummer_Position", "Rechnungsnummer;Positionsnummer", false}},
        // the positions of one article (the customers of an article)
        {"Gesamt_Bestell_Tabelle", {"Bestellnummer", "Bestellnummer", false}},
        {"Lft_Gesamt_Bestell_Tabelle",
         {"Rechnungsnummer_Position", "Rechnungsnummer;Positionsnummer", false}},
        // the supplier-order overview: by date, and within a date by number
        {"Bestellungen_Lieferanten_Tabelle",
         {"Bestelldatum_Nummer", "Bestelldatum;Laufende_Bestellnummer", false}},
        // the marked rows of the print marking: the reset before a marking finds them alone
        {"Kunden_Tabelle", {"Statist1", "Statist1", false}},
        {"Lieferanten_Tabelle", {"Statist1", "Statist1", false}},
        {"Artikel_Tabelle", {"Statist1", "Statist1", false}},
        {"Mitarbeiter_Tabelle", {"Statist1", "Statist1", false}},
        // the amounts of the payment list alone: its status bar adds them up from the index, a
        // fraction of the table's pages
        {"DTA_Erfassung_Tabelle", {"Betrag", "Betrag", false}},
        // the transfer-form archive by recipient and number
        {"Gutschrift_Tabelle",
         {QStringLiteral("Empfänger_FormNr"), QStringLiteral("Empfänger;FormNr"), false}},
    };
    return indexes;
}

} // namespace zv::schema
