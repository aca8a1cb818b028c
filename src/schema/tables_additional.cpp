#include "schema/schema_tables.h"
#include "schema/table_shapes.h"

namespace zv::schema
{

using namespace shapes;

namespace
{

// The mail-server settings. The password is kept only in a protected (encrypted) form, which is
// longer than the password itself, so it is a long text.
zv::db::TableDef smtpSettings()
{
    return {"SMTP_Tabelle",
            {
                {"Servername", Text, 60},
                {"Serverport", Long, 0},
                {"Benutzername", Text, 50},
                {"Passwort", Memo, 0},
                {"Versender", Text, 60},
                {"Klartext_Name", Text, 50},
                {"SSL", Integer, 0},
                {"TSL", Integer, 0},
            },
            {}};
}

// The dunning settings: four day counts, then form description, copies and file of each level.
zv::db::TableDef dunningSettings()
{
    zv::db::TableDef table{"Mahntage_Tabelle", {}, {}};
    for (int k = 1; k <= 4; ++k)
        table.fields.push_back({QStringLiteral("Anz_Tage%1").arg(k), Integer, 0});
    for (int level = 1; level <= 3; ++level) {
        table.fields.push_back({QStringLiteral("Beschreibung%1").arg(level), Text, 30});
        table.fields.push_back({QStringLiteral("Kopien%1").arg(level), Integer, 0});
        table.fields.push_back({QStringLiteral("Dateiname%1").arg(level), Text, 25});
    }
    return table;
}

// The employees: their 33 descriptor fields, then the dates, the lasting identity and the marks.
zv::db::TableDef employees()
{
    return descriptorTable("Mitarbeiter_Tabelle", Felder_Mitarbeiter(), Anzahl_Felder_Mitarbeiter,
                           {
                               {"Erfassungsdatum", Date, 0},
                               {"Letzte_Aenderung", Date, 0},
                               {"GUID_IdentNr", Text, 40},
                               {"Statist1", Double, 0},
                               {"Statist2", Double, 0},
                               {"Statist3", Double, 0},
                           },
                           {{"Mitarbeiter_Index", "Mitarbeiternummer", Unique}});
}

} // namespace

std::vector<zv::db::TableDef> additionalTables()
{
    return {
        layoutPresetTable("Etikettenauswahl_Tabelle"),
        layoutPresetTable("Formularauswahl_Tabelle"),
        layoutPresetTable("Listenauswahl_Tabelle"),
        smtpSettings(),
        {"Werbung_Tabelle", {{"Werbetext", Memo, 0}}, {}},
        {"Bausteine_Tabelle", {{"Textbaustein", Text, 200}}, {}},
        {QStringLiteral("Währung_Tabelle"),
         {
             {QStringLiteral("Homewährung"), Text, 10},
             {"Eurokurs", Double, 0},
             {"Fakturierung", Text, 255},
         },
         {}},
        dunningSettings(),
        formPresetTable("Formular_Tabelle"),
        employees(),
        lookupListTable("M_Grname_Tabelle", "Gruppenname", 25, "M_Grname_Index"),
        lookupListTable("M_Stichw_Tabelle", "Stichwort", 25, "M_Stichw_Index"),
        savedFilterTable("M_Filter_Tabelle"),
        savedSortTable("M_Sort_Tabelle"),
        layoutPresetTable("M_Etikettenauswahl_Tabelle"),
        layoutPresetTable("M_Listenauswahl_Tabelle"),
        layoutPresetTable("M_Formularauswahl_Tabelle"),
        {"M_Freifeld_Tabelle", {{"Freifeld", Text, 12}}, {}},
        {"Nachkomma_Tabelle", {{"Artikel_Menge", Integer, 0}, {"Artikel_Preis", Integer, 0}}, {}},
        {"Artikel_Spalten_Tabelle", {{"Breite", Integer, 0}}, {}},
    };
}

} // namespace zv::schema
