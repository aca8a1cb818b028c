#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

zv::db::TableDef supplierOrderPositions()
{
    zv::db::TableDef table{"Lft_Gesamt_Bestell_Tabelle",
                           positionFields(),
                           {
                               {"Bezeichnung_Index", "Bezeichnung", false},
                               {"Rechnungsnummer_Index", "Rechnungsnummer", false},
                           }};
    table.fields.push_back({"Rechnungsnummer", Text, 15});
    return table;
}

} // namespace

std::vector<zv::db::TableDef> supplierOrderTables()
{
    return {
        savedFilterTable("Lft_Filter_Tabelle"),
        savedSortTable("Lft_Sort_Tabelle"),
        layoutPresetTable("Lft_Etikettenauswahl_Tabelle"),
        layoutPresetTable("Lft_Listenauswahl_Tabelle"),
        layoutPresetTable("Lft_Formularauswahl_Tabelle"),
        supplierOrderPositions(),
        {"Bestellungen_Lieferanten_Tabelle",
         {
             {"Bestelldatum", Date, 0},
             {"Laufende_Bestellnummer", Text, 15},
             {"Lieferbedingung", Text, 30},
             {"Versandart", Text, 30},
             {"Zahlungsbedingung", Text, 40},
             {"Kundennummer_beim_Lieferanten", Text, 30},
             {"Lft_Kundennummer", Text, 15},
             {"Name_Firma", Text, 30},
             {"Vorname", Text, 30},
             {"Zusatz", Text, 30},
             {"Anrede", Text, 18},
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
             {"B_SortDatum", Long, 0},
             {QStringLiteral("Währung"), Text, 10},
             {"Besteller", Text, 30},
             {"Mitteilung", Text, 250},
         },
         {{"Bestellnummer_Index", "Laufende_Bestellnummer", Unique}}},
        formPresetTable("Lft_Formular_Tabelle"),
    };
}

} // namespace zv::schema
