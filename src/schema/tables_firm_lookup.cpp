#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

// A table of group names of articles with the scratch sums of the turnover report.
zv::db::TableDef groupTable(const QString& name, const QString& field, const QString& index)
{
    return {name,
            {{field, Text, 30}, {"Statist1", Double, 0}, {"Statist2", Double, 0}, {"Statist3", Double, 0}},
            {{index, field, Unique}}};
}

} // namespace

std::vector<zv::db::TableDef> firmLookupTables()
{
    return {
        {"Firmendaten_Tabelle",
         {
             {"F_Firma", Text, 30},        {"F_Zusatz1", Text, 30},   {"F_Zusatz2", Text, 30},
             {"F_Zusatz3", Text, 30},      {"F_Strasse", Text, 30},   {"F_Land", Text, 5},
             {"F_Plz", Text, 8},           {"F_Ort", Text, 30},       {"F_Postfach", Text, 10},
             {"F_PPlz", Text, 8},          {"F_Telefon1", Text, 25},  {"F_Telefon2", Text, 25},
             {"F_Telefax", Text, 25},      {"F_EMail", Text, 60},     {"F_Internet", Text, 60},
             {"F_Steuernummer", Text, 15}, {"F_Finanzamt", Text, 80}, {"F_FinTelefon", Text, 25},
             {"F_FinTelefax", Text, 25},   {"F_Bank1", Text, 50},     {"F_BIC1", Text, 11},
             {"F_IBAN1", Text, 34},        {"F_Bank2", Text, 50},     {"F_BIC2", Text, 11},
             {"F_IBAN2", Text, 34},        {"Afa_Privat", Long, 0},   {"Afa_NichtAb", Long, 0},
             {"F_UstIdNr", Text, 15},
         },
         {}},
        lookupListTable("Anrede_Tabelle", "Anrede", 18, "Anrede_Index"),
        lookupListTable("Briefanr_Tabelle", "Briefanrede", 30, "BriefAnr_Index"),
        lookupListTable("K_Grname_Tabelle", "Gruppenname", 25, "K_Grname_Index"),
        lookupListTable("L_Grname_Tabelle", "Gruppenname", 25, "L_Grname_Index"),
        lookupListTable("K_Stichw_Tabelle", "Stichwort", 25, "K_Stichw_Index"),
        lookupListTable("L_Stichw_Tabelle", "Stichwort", 25, "L_Stichw_Index"),
        {"KundenAusbl_Tabelle", {{"Ausblenden", Integer, 0}}, {}},
        {"LieferAusbl_Tabelle", {{"Ausblenden", Integer, 0}}, {}},
        {"UstGruppe_Tabelle",
         {
             {"Umsatzsteuergruppe", Text, 30},
             {"bisDatum", Date, 0},
             {"Steuersatz1", Double, 0},
             {"abDatum", Date, 0},
             {"Steuersatz2", Double, 0},
         },
         {{"UstGruppe_Index", "Umsatzsteuergruppe", Unique}}},
        groupTable("ArtGruppe_Tabelle", "Artikelgruppe", "ArtGruppe_Index"),
        groupTable("UnterGruppe_Tabelle", "Untergruppe", "UnterGruppe_Index"),
    };
}

} // namespace zv::schema
