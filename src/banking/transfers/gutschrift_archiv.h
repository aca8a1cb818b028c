#pragma once

#include "banking/transfers/gutschrift_felder.h"
#include "platform/ui/grid/bound_grid_model.h"

#include <QString>
#include <optional>

namespace zv::db
{
class Database;
}

// The archive of filled transfer forms, Gutschrift_Tabelle: fields 0 to 12 are the form fields,
// BetragWdh stays Null, FormNr numbers the rows from 1.
namespace zv::gutschrift
{

inline constexpr const char* Archivtabelle = "Gutschrift_Tabelle";
inline constexpr const char* Archiv_Layoutdatei = "grid3.cnf";
inline constexpr int Spalte_FormNr = 14;

// Why the table would refuse the fields, before anything is written: a text longer than its
// field, or a date field that holds no date. Nothing when every value fits.
std::optional<QString> archivEinwand(const Formularfelder& felder);

// Stores the fields as a new row with the smallest free number from 1 (a number that another
// program took meanwhile is passed over) and returns that number. Empty fields are stored as Null,
// the date as the date it names, every other text unaltered. Throws db::DbError.
int insArchiv(db::Database& datenbank, const Formularfelder& felder);

// The fields of the row with that number (Null as empty text, the date as "dd.mm.yyyy"); nothing
// when the number is not in the table.
std::optional<Formularfelder> ausArchiv(db::Database& datenbank, int formNr);

// Deletes the rows of these numbers, all or none. Throws db::DbError.
void ausArchivLoeschen(db::Database& datenbank, const QList<int>& nummern);

// What the archive grid shows: every row by recipient and number.
ui::GridSource archivQuelle();

// Caption (empty: the field name) and width in twips of the grid's columns 0 to 14; a width of 0
// hides the column.
struct Archivspalte {
    QString ueberschrift;
    int breite = 0;
};
const std::array<Archivspalte, 15>& archivSpalten();

} // namespace zv::gutschrift
