#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

std::vector<zv::db::TableDef> articlePresetTables()
{
    return {
        layoutPresetTable("Artikel_Etikettenauswahl_Tabelle"),
        layoutPresetTable("Artikel_Listenauswahl_Tabelle"),
        savedFilterTable("Artikel_Filter_Tabelle"),
        lookupListTable("Lagerort_Tabelle", "Lagerort", 25, "Lagerort_Index"),
        lookupListTable("Einheit_Tabelle", "Masseinheit", 25, "Einheit_Index"),
        lookupListTable("Groesse_Tabelle", "Groesse", 25, "Groesse_Index"),
        lookupListTable("Farben_Tabelle", "Farbe", 25, "Farben_Index"),
    };
}

} // namespace zv::schema
