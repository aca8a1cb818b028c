#pragma once

#include <QString>
#include <array>

class QWidget;

namespace zv::db
{
class Database;
}

namespace zv::report
{
class ReportControl;
}

// The list of the articles whose current stock lies below their minimum stock ("Mindestliste"):
// which articles, the columns of its grid, and its print on the list layout "Mindest.lst" of the
// program folder. An article with an empty stock or minimum stock is never below it.
namespace zv::artikel
{

inline constexpr const char* Mindest_Liste = "Mindest.lst";
inline constexpr const char* Mindest_Filter = "[AktBestand] < [MindestBestand]";
// The rows of the grid, ordered by description.
inline constexpr const char* Mindest_Abfrage =
    "SELECT * FROM \"Artikel_Tabelle\" WHERE \"AktBestand\" < \"Mindestbestand\" ORDER BY \"Bezeichnung\"";

// The grid's widths (twips) of the fields 0 to 15; 0 hides, as does every later field.
inline constexpr std::array<int, 16> Mindestbreiten = {2500, 3000, 0, 1200, 0, 1200, 1200, 0,
                                                       0,    0,    0, 2500, 0, 0,    1100, 1100};

// Whether any article lies below its minimum stock (read in the article window's order).
bool hatUnterschreitung(db::Database& db, const QString& sortfolge);

// The print "Liste drucken": the articles below their minimum stock in the order of their
// description, each a row of the list with every article field under its field name; no variables.
// The copies and the page choice are hidden in the options dialog; a cancelled options dialog ends
// silently, every other failure of the engine shows "Fehler beim Listendruck"; a print that runs to
// its end shows its preview when the user chose one. Other errors go to the error box; a started
// job is ended on every path.
void druckeMindestliste(report::ReportControl& control, QWidget* fenster, db::Database& db,
                        const QString& projekt);

} // namespace zv::artikel
