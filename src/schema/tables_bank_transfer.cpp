#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

// Five bank connections, each bank name, BIC and IBAN.
zv::db::TableDef bankConnections()
{
    zv::db::TableDef table{"Bankname_Tabelle", {}, {}};
    for (int k = 1; k <= 5; ++k) {
        table.fields.push_back({QStringLiteral("Bank%1").arg(k), Text, 50});
        table.fields.push_back({QStringLiteral("BIC%1").arg(k), Text, 11});
        table.fields.push_back({QStringLiteral("IBAN%1").arg(k), Text, 34});
    }
    return table;
}

} // namespace

std::vector<zv::db::TableDef> bankTransferTables()
{
    return {
        bankConnections(),
        {"Stamm1_Tabelle",
         {{"Empfaenger", Text, 50}, {"IBAN", Text, 34}, {"BIC", Text, 11}, {"Bank", Text, 50}},
         {{"Stamm1_Index", "Empfaenger", false}}},
        {"Stamm2_Tabelle",
         {{"Vendrakgeber", Text, 50}, {"IBAN", Text, 34}},
         {{"Stamm2_Index", "Vendrakgeber", false}}},
        {"Stamm3_Tabelle", {{"BIC", Text, 11}, {"Bank", Text, 50}}, {{"Stamm3_Index", "Bank", false}}},
        {"Gutschrift_Tabelle",
         {
             {"Bank1", Text, 30},
             {"BIC", Text, 11},
             {"Datum", Date, 0},
             {QStringLiteral("Empfänger"), Text, 50},
             {"IBAN2", Text, 34},
             {"BIC2", Text, 11},
             {"Bank2", Text, 50},
             {QStringLiteral("Währung"), Text, 3},
             {"Betrag", Text, 12},
             {"Verwzweck1", Text, 50},
             {"Verwzweck2", Text, 50},
             {"Vendrakgeber", Text, 50},
             {"IBAN1", Text, 34},
             {"BetragWdh", Text, 12},
             {"FormNr", Long, 0},
         },
         {{"FormNr_Index", "FormNr", Unique}, {"Datum_Index", "Datum", false}}},
        {"Freifeld_Tabelle1", {{"Freifeld", Text, 12}}, {}},
        {"Freifeld_Tabelle2", {{"Freifeld", Text, 12}}, {}},
    };
}

} // namespace zv::schema
