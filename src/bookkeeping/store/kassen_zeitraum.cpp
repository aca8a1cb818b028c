#include "bookkeeping/store/kassen_zeitraum.h"

#include <QDate>
#include <array>

namespace zv::kasse
{

namespace
{

QString tagText(int tag, int monat, int jahr)
{
    return QStringLiteral("%1.%2.%3")
        .arg(tag, 2, 10, QLatin1Char('0'))
        .arg(monat, 2, 10, QLatin1Char('0'))
        .arg(jahr);
}

} // namespace

Zeitraumtexte festerZeitraum(int wahl, int jahr)
{
    int ersterMonat = 1;
    int letzterMonat = 12;
    if (wahl >= 0 && wahl < kErsterQuartal) {
        ersterMonat = letzterMonat = wahl + 1;
    } else if (wahl >= kErsterQuartal && wahl < kGanzesJahr) {
        ersterMonat = 3 * (wahl - kErsterQuartal) + 1;
        letzterMonat = ersterMonat + 2;
    }
    const int letzterTag = QDate(jahr, letzterMonat, 1).daysInMonth();
    return {tagText(1, ersterMonat, jahr), tagText(letzterTag, letzterMonat, jahr)};
}

QString zeitraumBeschriftung(int wahl)
{
    static const std::array<QString, 18> beschriftungen{QStringLiteral("Januar"),
                                                        QStringLiteral("Februar"),
                                                        QStringLiteral("März"),
                                                        QStringLiteral("April"),
                                                        QStringLiteral("Mai"),
                                                        QStringLiteral("Juni"),
                                                        QStringLiteral("Juli"),
                                                        QStringLiteral("August"),
                                                        QStringLiteral("September"),
                                                        QStringLiteral("Oktober"),
                                                        QStringLiteral("November"),
                                                        QStringLiteral("Dezember"),
                                                        QStringLiteral("1. Quartal"),
                                                        QStringLiteral("2. Quartal"),
                                                        QStringLiteral("3. Quartal"),
                                                        QStringLiteral("4. Quartal"),
                                                        QStringLiteral("aktuelles Jahr"),
                                                        QStringLiteral("Zeitintervall")};
    return beschriftungen.at(static_cast<std::size_t>(wahl));
}

} // namespace zv::kasse
