#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

zv::db::TableDef accounts()
{
    zv::db::TableDef table{"Konten_Tabelle",
                           {
                               {"Kontonummer", Long, 0},
                               {"Bezeichnung", Text, 30},
                               {"Steuersatz", Integer, 0},
                               {"Buchungstext", Text, 30},
                               {"Privatanteil", Double, 0},
                               {"NichtAbziehbar", Double, 0},
                               {"EA_Konto", Text, 1},
                           },
                           {
                               {"Bezeichnung_Index", "Bezeichnung", false},
                               {"Kontonummer_Index", "Kontonummer", Unique},
                           }};
    for (int k = 1; k <= 10; ++k)
        table.fields.push_back({QStringLiteral("Kategorie%1").arg(k), Text, 30});
    for (const char* sum :
         {"Summe_Einnahmen", "Summe_Ausgaben", "Summe_MwstEin", "Summe_MwstAus", "Summe_Einnahmen_Vorjahr",
          "Summe_Ausgaben_Vorjahr", "Summe_MwstEin_Vorjahr", "Summe_MwstAus_Vorjahr"})
        table.fields.push_back({QString::fromLatin1(sum), Double, 0});
    return table;
}

// Fixed assets with a depreciation schedule of up to eleven years (amount and special rate).
zv::db::TableDef assets()
{
    zv::db::TableDef table{"Anlagen_Tabelle",
                           {
                               {"Bezeichnung", Text, 30},
                               {"gekauft_bei", Text, 30},
                               {"Anschaffungsdatum", Date, 0},
                               {"Anschaffungswert", Text, 10},
                               {"Nutzungsdauer", Text, 2},
                               {"Geringwertig", Integer, 0},
                               {"Linear", Integer, 0},
                               {"Degressiv", Integer, 0},
                               {"Prozent", Double, 0},
                               {"Afa_Konto", Long, 0},
                           },
                           {
                               {"Bezeichnung_Index", "Bezeichnung", false},
                               {"Anlagenummer_Index", "Anlagenummer", Unique},
                           }};
    for (int year = 1; year <= 11; ++year) {
        table.fields.push_back({QStringLiteral("Betrag_%1Jahr").arg(year), Text, 10});
        table.fields.push_back({QStringLiteral("Sond_%1Jahr").arg(year), Text, 5});
    }
    table.fields.push_back({"Vereinfachung", Integer, 0});
    table.fields.push_back({"Anlagenummer", Long, 0});
    return table;
}

} // namespace

std::vector<zv::db::TableDef> accountAssetTables()
{
    return {
        accounts(),
        assets(),
        {"Konto_DuplAusw_Tabelle", {{"Duplizieren", Integer, 0}}, {}},
        {"Belegnummer_Tabelle", {{"Anfangsbelegnummer", Double, 0}}, {}},
    };
}

} // namespace zv::schema
