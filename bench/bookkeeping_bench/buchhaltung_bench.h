#pragma once

// The book-keeping bench: one firm with three business years of bookings (the open year and the
// two before it), built once, and the cases that each source file of the program registers.
// A case prints its lines through bench_bericht.h.

#include "platform/db/database/database.h"

#include <QString>
#include <functional>
#include <sqlite3.h>

namespace zv::kasse
{
class Kassenbuchjahr;
}

namespace zv::bench
{

struct Buchhaltungsbestand {
    static constexpr int ersterJahr = 2015;
    static constexpr int offenesJahr = 2017;
    int anzahl = 0;                         // bookings in each year
    QString firma;                          // path of the firm database
    db::Database* firmenDB = nullptr;       // open
    kasse::Kassenbuchjahr* offen = nullptr; // the open year, held as the cash book holds it
    QString ordner;                         // for files the cases write
};

// The accounts of the firm: 8400 "E", 4400 "A", 1360 "N", 300 "L", 1800 "P" (the bookings use
// them in turn); VAT rows 0 tax-free, 1 tax only, 2 at 19 %, 3 at 7 %.
inline constexpr int kKonten[] = {8400, 4400, 1360, 300, 1800};

using Benchfall = std::function<void(Buchhaltungsbestand&)>;
// Registers a case; the cases run in the order of `reihenfolge`. Returns true (for a static).
bool meldeFall(int reihenfolge, const char* name, Benchfall fall);

// The median milliseconds of three runs of `schritt` (given the run's number).
double millis(const std::function<void(int lauf)>& schritt);

// Raw SQLite on the given connection: a prepared statement (the bench stops when it cannot be).
sqlite3_stmt* rohVorbereitet(sqlite3* db, const char* sql);

} // namespace zv::bench
