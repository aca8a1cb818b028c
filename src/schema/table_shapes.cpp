#include "schema/table_shapes.h"

namespace zv::schema::shapes
{

using zv::db::FieldDef;
using zv::db::IndexDef;
using zv::db::TableDef;

TableDef layoutPresetTable(const QString& name)
{
    return {name,
            {{"Beschreibung", Text, 30}, {"Pfad_Dateiname", Text, 255}, {"Dateiname", Text, 255}},
            {{"Beschreibung_Index", "Beschreibung", false}, {"Dateiname_Index", "Dateiname", false}}};
}

TableDef formPresetTable(const QString& name)
{
    return {name,
            {{"Formulartyp", Integer, 0},
             {"Beschreibung", Text, 30},
             {"Kopien", Integer, 0},
             {"Dateiname", Text, 25}},
            {{"Formular_Index", "Beschreibung", false}}};
}

TableDef savedFilterTable(const QString& name)
{
    return {name,
            {{"Beschreibung", Text, 50}, {"Filter_Str", Text, 255}, {"Ident_Nr", Long, 0}},
            {{"IdentNr_Index", "Ident_Nr", Unique}}};
}

TableDef savedSortTable(const QString& name)
{
    return {name,
            {{"Beschreibung", Text, 30},
             {"Name1", Text, 25},
             {"Name2", Text, 25},
             {"Name3", Text, 25},
             {"Name4", Text, 25},
             {"Name5", Text, 25}},
            {}};
}

TableDef lookupListTable(const QString& name, const QString& field, int size, const QString& index)
{
    return {name, {{field, Text, size}}, {{index, field, false}}};
}

// The VAT rate and the discount of a position are six characters wide: the rate "100,00" of
// the fixed VAT row "nur Steuer" must fit, and so must a rate or discount of 99,999 that the
// position entry shows as "100,00". Files made with five characters are read as they are.
std::vector<FieldDef> positionFields()
{
    return {
        {"Bestellnummer", Text, 25},
        {"Bezeichnung", Text, 50},
        {"Zusatz", Text, 250},
        {"Menge", Text, 15},
        {QStringLiteral("Maßeinheit"), Text, 25},
        {"Abmessungen", Text, 25},
        {QStringLiteral("Grösse"), Text, 25},
        {"Farbe", Text, 25},
        {"Freifeld1", Text, 25},
        {"Freifeld2", Text, 25},
        {"Freifeld3", Text, 25},
        {"Einzelpreis", Text, 10},
        {"MwSt_Prozent", Text, 6},
        {"Rabatt_Prozent", Text, 6},
        {"Gesamtpreis_Netto", Text, 12},
        {"Gesamtpreis_Brutto", Text, 12},
        {"Positionsnummer", Integer, 0},
        {"Typ", Text, 1},
    };
}

} // namespace zv::schema::shapes
