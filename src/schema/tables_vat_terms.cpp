#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

std::vector<zv::db::TableDef> vatTermsTables()
{
    return {
        {"Ust_Tabelle",
         {
             {"Bezeichnung", Text, 30},
             {"Kurzbezeichnung", Text, 15},
             {"Steuersatz", Text, 6},
             {"In_Hundert", Integer, 0},
         },
         {}},
        {"Lieferbed_Tabelle",
         {{"Nummer", Integer, 0}, {"Lieferbedingung", Text, 30}},
         {{"Lieferbed_Index", "Nummer", Unique}}},
        {"Versandart_Tabelle",
         {{"Nummer", Integer, 0}, {"Versandart", Text, 30}},
         {{"Versandart_Index", "Nummer", Unique}}},
        lookupListTable("Zahlbed_Tabelle", "Zahlungsbedingung", 40, "Zahlbed_Index"),
        lookupListTable("Zahlungsweg_Tabelle", "Zahlungsweg", 25, "Zahlungsweg_Index"),
        {"Versandkosten_Tabelle",
         {{"Bezeichnung", Text, 40}, {"UstIndex", Integer, 0}, {"Betrag", Text, 10}},
         {{"Versandkosten_Index", "Bezeichnung", false}}},
    };
}

} // namespace zv::schema
