#include "app/state/holidays.h"

namespace zv
{

QDate Ostersonntag(int jahr)
{
    // Gauss's Easter formula with the century corrections of the Gregorian calendar (solar
    // equation, lunar equation) and both exceptions (26 April → 19 April, 25 April → 18 April when
    // the golden number is above 11).
    const int a = jahr % 19;
    const int b = jahr % 4;
    const int c = jahr % 7;
    const int k = jahr / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    int tagAbMaerz = 22 + d + e; // day counted from 1 March; above 31 it lies in April
    if (d == 29 && e == 6) {
        tagAbMaerz = 31 + 19;
    } else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) {
        tagAbMaerz = 31 + 18;
    }
    return tagAbMaerz > 31 ? QDate(jahr, 4, tagAbMaerz - 31) : QDate(jahr, 3, tagAbMaerz);
}

std::array<Feiertag, Anzahl_Feiertage> Berechne_Feiertage(int jahr)
{
    const QDate ostern = Ostersonntag(jahr);
    const auto fest = [](int tag, int monat, const char* name) {
        return Feiertag{tag, monat, QString::fromUtf8(name)};
    };
    const auto beweglich = [&ostern](int tage, const char* name) {
        const QDate datum = ostern.addDays(tage);
        return Feiertag{datum.day(), datum.month(), QString::fromUtf8(name)};
    };
    return {fest(1, 1, "Neujahr"),
            beweglich(-2, "Karfreitag"),
            beweglich(0, "Ostersonntag"),
            beweglich(1, "Ostermonntag"),
            fest(1, 5, "Maifeiertag"),
            beweglich(39, "Himmelfahrt"),
            beweglich(49, "Pfingstsonntag"),
            beweglich(50, "Pfingstmontag"),
            beweglich(60, "Fronleichnam"),
            fest(3, 10, "Tag der Einheit"),
            fest(24, 12, "Heiligabend"),
            fest(25, 12, "1. Weihnachtstag"),
            fest(26, 12, "2. Weihnachtstag"),
            fest(31, 12, "Silvester")};
}

} // namespace zv
