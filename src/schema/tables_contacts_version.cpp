#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

std::vector<zv::db::TableDef> contactVersionTables()
{
    return {
        {"Kontakte_Tabelle",
         {
             {"Datum", Date, 0},
             {"von_Zeit", Text, 5},
             {"bis_Zeit", Text, 5},
             {"Kontakt_mit", Text, 30},
             {"Zusatz", Text, 30},
             {"Betreff", Text, 30},
             {"Stichwort", Text, 25},
             {"Kurztext", Text, 30},
             {"Text", Memo, 0},
             {"Datensatz_IdentNr", Text, 15},
             {"Kontakt_IdentNr", Long, 0},
         },
         {{"Datum_Index", "Datum", false}, {"Kontakt_Index", "Kontakt_IdentNr", Unique}}},
        lookupListTable("KonStichw_Tabelle", "Stichwort", 25, "Stichw_Index"),
        {"DTA_Erfassung_Tabelle",
         {
             {"Empf_Vendr", Text, 50},
             {"IBAN", Text, 34},
             {"BIC", Text, 11},
             {"Bank", Text, 50},
             {"Betrag", Text, 10},
             {"Verwzweck1", Text, 50},
             {"Verwzweck2", Text, 50},
         },
         {}},
        {"Statistik_Tabelle",
         {
             {"StatName1", Text, 25},
             {"StatName2", Text, 25},
             {"Statist1", Integer, 0},
             {"Statist2", Integer, 0},
             {"Statist3", Integer, 0},
             {"Statist4", Long, 0},
             {"Statist5", Long, 0},
             {"Statist6", Long, 0},
             {"Statist7", Double, 0},
         },
         {
             {"StatName1_Index", "StatName1", false},
             {"StatName2_Index", "StatName2", false},
             {"Statist1_Index", "-Statist1;StatName1", false},
             {"Statist2_Index", "-Statist4;StatName1", false},
             {"Statist3_Index", "-Statist4;StatName1", false},
         }},
        savedFilterTable("Filter_Tabelle"),
        savedSortTable("Sort_Tabelle"),
        {"Version_Tabelle",
         {
             {"Version", Integer, 0},
             {"AktAngebotNummer", Long, 0},
             {"AktVendrakbestNummer", Long, 0},
             {"AktLieferNummer", Long, 0},
             {"AktRechnNummer", Long, 0},
             {"AktGutschriftNummer", Long, 0},
             {"AktBestellNummer", Long, 0},
             {"AktKundenNummer", Long, 0},
             {"AktLftNummer", Long, 0},
             {"AktLftBestellnummer", Long, 0},
         },
         {}},
    };
}

} // namespace zv::schema
