#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace zv
{

// Easter Sunday of a year of the Gregorian calendar (the full computus, valid for every year from 1583).
QDate Ostersonntag(int jahr);

// One entry of the calendar's holiday table.
struct Feiertag {
    int Tag = 0;
    int Monat = 0;
    QString Name;
};

inline constexpr int Anzahl_Feiertage = 14;

// The German public holidays the calendar shows, in this order: "Neujahr", "Karfreitag",
// "Ostersonntag", "Ostermonntag", "Maifeiertag", "Himmelfahrt", "Pfingstsonntag", "Pfingstmontag",
// "Fronleichnam", "Tag der Einheit", "Heiligabend", "1. Weihnachtstag", "2. Weihnachtstag", "Silvester".
std::array<Feiertag, Anzahl_Feiertage> Berechne_Feiertage(int jahr);

} // namespace zv
