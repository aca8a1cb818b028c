#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zv::db
{
class Database;
}
namespace zv::kasse
{
class Kassenbuchjahr;
}

// The bookings of one ledger account in a period, at one cash or bank place or at all of them,
// summed by the ten categories that the account names and "Ohne Kategorie".
namespace zv::charts
{

struct Kategorieauswahl {
    std::int32_t kontonummer = 0;
    QString kontotitel; // the account as the picker shows it: "4400 (Bürobedarf)"
    QString datumVon;   // "dd.mm.yyyy"
    QString datumBis;
    int kasseBank = 7; // 0..4 the banks, 5 cash, 6 other, 7 all places
    std::array<QString, 5> banknamen{};
};

// The chart of the account. When both dates lie in the year that `offen` holds, the bookings are
// read from that year alone, and nothing comes back when it has none of the account (the user reads
// "Keine Datensätze gefunden"). Otherwise every year of the period is read (the open one through its
// connection, a year without a file counted as empty) and the chart comes back also with all sums
// 0,00. Bookings whose category is empty or names none of the ten count in "Ohne Kategorie".
// A date that is no date raises error 13.
std::optional<Diagrammdaten> kategorieStatistik(const db::Database& firma, const kasse::Kassenbuchjahr& offen,
                                                const Kategorieauswahl& auswahl);

// The place as the chart's second title line names it: the bank's name, "Kasse", "sonstiges Konto"
// or "alle Kassen/Konten".
QString ortBezeichnung(int kasseBank, const std::array<QString, 5>& banknamen);

} // namespace zv::charts
