#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

zv::db::TableDef documentHeaders()
{
    return {"Rechnung_Tabelle",
            {
                {"VendrakArt", Integer, 0},
                {"Bezahlt", Integer, 0},
                {"Bestelldatum", Date, 0},
                {"Rechnungsdatum", Date, 0},
                {"Rechnungsnummer", Text, 15},
                {"Zahlungsziel", Date, 0},
                {"Lieferbedingung", Text, 30},
                {"Versandart", Text, 30},
                {"Zahlungsbedingung", Text, 40},
                {"Kundennummer", Text, 15},
                {"Name_Firma", Text, 30},
                {"Vorname", Text, 30},
                {"Zusatz", Text, 30},
                {"Anrede", Text, 18},
                {"Briefanrede", Text, 30},
                {"Strasse", Text, 30},
                {"Land", Text, 5},
                {"Plz", Text, 8},
                {"Ort", Text, 30},
                {"Anschrift1", Text, 65},
                {"Anschrift2", Text, 50},
                {"Anschrift3", Text, 50},
                {"Anschrift4", Text, 50},
                {"SummeNetto", Text, 15},
                {"SummeBrutto", Text, 15},
                {"Zahlungsdatum", Date, 0},
                {"Zahlungsweg", Text, 25},
                {"Mahnung1", Integer, 0},
                {"Mahnung2", Integer, 0},
                {"Mahnung3", Integer, 0},
                {"R_SortDatum", Long, 0},
                {QStringLiteral("Währung"), Text, 10},
                {QStringLiteral("Verkäufer"), Text, 45},
                {"Mitteilung", Text, 250},
                {"Sammelrechnung", Integer, 0},
                {"Telefon", Text, 18},
                {"Telefax", Text, 18},
                {"Freifeld1", Text, 30},
                {"Freifeld2", Text, 30},
                {"Freifeld3", Text, 30},
                {"Lieferscheindatum", Date, 0},
                {"Lieferscheinnummer", Text, 15},
                {"Teilzahlung1_Text", Text, 30},
                {"Teilzahlung1_Brutto", Text, 15},
                {"Teilzahlung2_Text", Text, 30},
                {"Teilzahlung2_Brutto", Text, 15},
                {"Teilzahlung3_Text", Text, 30},
                {"Teilzahlung3_Brutto", Text, 15},
                {"Angebotnummer", Text, 15},
                {"Angebotdatum", Date, 0},
                {"VendrakbestNummer", Text, 15},
                {"VendrakbestDatum", Date, 0},
                {"GUID_IdentNr", Text, 40},
                {"R_Name_Firma", Text, 30},
                {"R_Vorname", Text, 30},
                {"R_Zusatz", Text, 30},
                {"R_Strasse", Text, 30},
                {"R_Land", Text, 5},
                {"R_Plz", Text, 8},
                {"R_Ort", Text, 30},
            },
            {
                {"Rechnungsnummer_Index", "Rechnungsnummer", Unique},
                {"Angebotnummer_Index", "Angebotnummer", false},
                {"VendrakbestNummer_Index", "VendrakbestNummer", false},
                {"Lieferscheinnummer_Index", "Lieferscheinnummer", false},
            }};
}

// The work table of the document in hand: the shared position fields, then group and subgroup.
zv::db::TableDef workPositions()
{
    zv::db::TableDef table{"Bestell_Tabelle",
                           positionFields(),
                           {
                               {"Bezeichnung_Index", "Bezeichnung", false},
                               {"Bestellnummer_Index", "Bestellnummer", false},
                               {"Position_Index", "Positionsnummer", false},
                           }};
    table.fields.push_back({"Artikelgruppe", Text, 30});
    table.fields.push_back({"Untergruppe", Text, 30});
    return table;
}

// The stored positions: the shared position fields, the document number, group and subgroup.
zv::db::TableDef storedPositions()
{
    zv::db::TableDef table{"Gesamt_Bestell_Tabelle",
                           positionFields(),
                           {
                               {"Bezeichnung_Index", "Bezeichnung", false},
                               {"Rechnungsnummer_Index", "Rechnungsnummer", false},
                           }};
    table.fields.push_back({"Rechnungsnummer", Text, 15});
    table.fields.push_back({"Artikelgruppe", Text, 30});
    table.fields.push_back({"Untergruppe", Text, 30});
    return table;
}

} // namespace

std::vector<zv::db::TableDef> documentTables()
{
    return {documentHeaders(), workPositions(), storedPositions()};
}

} // namespace zv::schema
