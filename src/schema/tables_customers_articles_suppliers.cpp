#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

std::vector<zv::db::TableDef> customerArticleSupplierTables()
{
    return {
        descriptorTable("Kunden_Tabelle", Felder_Kunden(), Anzahl_Felder_Kunden,
                        {
                            {"Statist1", Double, 0},
                            {"Statist2", Double, 0},
                            {"Statist3", Double, 0},
                            {"Erfassungsdatum", Date, 0},
                            {"Letzte_Aenderung", Date, 0},
                            {"Kunde_Sperren", Integer, 0},
                        },
                        {
                            {"Name_Vorname_Index", "Name_Firma;Vorname", false},
                            {"Ort_Strasse_Index", "Ort;Strasse", false},
                            {"Kundennummer_Index", "Kundennummer", Unique},
                            {"Firma_Index", "Name_Firma", false},
                        }),
        descriptorTable("Artikel_Tabelle", Felder_Artikel(), Anzahl_Felder_Artikel,
                        {
                            {"Statist1", Double, 0},
                            {"Statist2", Double, 0},
                            {"Statist3", Double, 0},
                            {"Bildpfad", Text, 255},
                        },
                        {
                            {"Bestellnummer_Index", "Bestellnummer", Unique},
                            {"Bezeichnung_Index", "Bezeichnung", false},
                        }),
        descriptorTable("Lieferanten_Tabelle", Felder_Lieferanten(), Anzahl_Felder_Lieferanten,
                        {
                            {"Statist1", Double, 0},
                            {"Statist2", Double, 0},
                            {"Statist3", Double, 0},
                        },
                        {
                            {"Name_Vorname_Index", "Name_Firma;Vorname", false},
                            {"Ort_Strasse_Index", "Ort;Strasse", false},
                            {"Lieferantennummer_Index", "Lieferantennummer", Unique},
                            {"Firma_Index", "Name_Firma", false},
                        }),
    };
}

} // namespace zv::schema
