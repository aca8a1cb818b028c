#pragma once

// The fixed periods of the cash book's period dialogs: a month, a quarter or the whole business
// year, as the first and last day in "dd.mm.yyyy".

#include <QString>

namespace zv::kasse
{

// The period choices in the order of the dialogs' buttons: the twelve months (0 to 11), the four
// quarters (12 to 15), the whole year (16) and, in the full dialog only, the free interval (17).
inline constexpr int kErsterQuartal = 12;
inline constexpr int kGanzesJahr = 16;
inline constexpr int kZeitintervall = 17;

struct Zeitraumtexte {
    QString von;
    QString bis;
};

// The first and last day of the fixed period `wahl` (0 to 16) of `jahr`: "01.02.2016" to
// "29.02.2016", "01.10.2017" to "31.12.2017", "01.01.2017" to "31.12.2017".
Zeitraumtexte festerZeitraum(int wahl, int jahr);

// The captions of the period choices 0 to 17.
QString zeitraumBeschriftung(int wahl);

} // namespace zv::kasse
