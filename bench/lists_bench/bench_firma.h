#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <functional>
#include <sqlite3.h>

// The firm of the lists benchmark and the cases that run on it. Each source file of the program
// registers its cases (a static `const bool` set by registriereFaelle); the program builds the
// firm once and runs every group in the order of their names.
namespace zv::bench
{

// The sizes of the firm: customers, articles, documents (ten positions each, over ten years from
// 2015) and bookings. The full size has 1,000,000 of each; a smaller one is asked on the command line.
struct Groesse {
    int kunden = 1000000;
    int artikel = 1000000;
    int belege = 1000000;
    int buchungen = 1000000;
};

struct Umgebung {
    db::Database& db;
    QString ordner;
    Groesse groesse;
};

using Faelle = std::function<void(Umgebung&)>;
bool registriereFaelle(const char* gruppe, Faelle faelle);

// Milliseconds of one step.
double millis(const std::function<void()>& schritt);

// SQL of the set-up and the raw sides; stops the program with SQLite's message when it fails.
void roh(sqlite3* db, const char* sql);

} // namespace zv::bench
