#pragma once

// The file of one business year of the cash book: its name beside the firm database, its two
// tables and its creation.

#include "platform/db/database/database.h"
#include "platform/db/core/table_def.h"

#include <QString>
#include <functional>
#include <vector>

namespace zv::kasse
{

// The year file of `jahr` beside the firm database `firmenPfad`: its folder, its name without the
// last extension, "_", the year, "eur.mdb" ("/daten/Firma.2003.mdb", 2004 →
// "/daten/Firma.2003_2004eur.mdb").
QString kassenDateiPfad(const QString& firmenPfad, int jahr);

// EinAus_Tabelle (the 13 fields of Felder_Kasse, then Sort_Datum1, Sort_Datum2, Ident_Nr; its three
// indexes) and Version_Tabelle, in this order.
std::vector<db::TableDef> kassenTabellen();

// The indexes of our own on EinAus_Tabelle, beside the three of the table: created with a new year
// file and added to an older one when it is opened.
const std::vector<db::IndexDef>& eigeneIndexe();

// A creation that failed, with the text the user is shown: "Konnte Datenbank nicht erstellen" when
// the file never came into being, else "Fehler während der Datenbank-Erstellung", CR LF and the
// error's own text. The number is the error's.
class Erstellungsfehler : public db::DbError
{
  public:
    using db::DbError::DbError;
};

// Creates the year file at `pfad` with both tables, their indexes and the Version_Tabelle row, and
// returns it open (shared). All or nothing: the file is built under a hidden name and put in place
// only when complete; on a failure nothing is left at `pfad` and Erstellungsfehler is thrown.
// An existing file is never touched: 3204.
db::Database Neue_Konto_Datenbank(const QString& pfad);

// The upgrade of an older firm database: Konten_Tabelle gets the four previous-year sums unless it
// has "Summe_Einnahmen_Vorjahr" already. Throws db::DbError.
void Check_Feldnamen(db::Database& firmenDB);

namespace detail
{
// The points of a creation at which `reached` is called.
enum class Bauschritt {
    TabellenAngelegt, // the tables exist, nothing is committed yet
    Fertig,           // the file is complete and closed, not yet put in place
};
db::Database Neue_Konto_Datenbank(const QString& pfad, const std::function<void(Bauschritt)>& reached);
} // namespace detail

} // namespace zv::kasse
