#include "bookkeeping/kontostand.h"

#include "platform/db/money_total.h"
#include "platform/format/conversion_error.h"

#include <QStringList>

namespace zv::kasse
{

std::optional<std::array<format::Decimal, 7>> Berechne_Kontostand(const db::Database& jahr)
{
    if (jahr.scalar(QStringLiteral("SELECT count(*) FROM EinAus_Tabelle")).toInt() == 0)
        return std::nullopt;
    if (jahr.scalar(QStringLiteral("SELECT count(*) FROM EinAus_Tabelle "
                                   "WHERE Kasse_Bank IS NULL OR Kasse_Bank NOT BETWEEN 0 AND 6"))
            .toInt() > 0)
        throw format::ConversionError(format::err::SubscriptOutOfRange);
    // One pass: for each place its income, then its other bookings.
    QStringList spalten;
    for (int platz = 0; platz < 7; ++platz) {
        spalten << QStringLiteral(
                       "CASE WHEN Kasse_Bank = %1 AND Ein_Aus = 'E' COLLATE BINARY THEN Betrag END")
                       .arg(platz);
        spalten << QStringLiteral(
                       "CASE WHEN Kasse_Bank = %1 AND Ein_Aus IS NOT 'E' COLLATE BINARY THEN Betrag END")
                       .arg(platz);
    }
    const std::vector<format::Decimal> summen = db::moneyTotals(
        jahr, int(spalten.size()),
        QStringLiteral("SELECT %1 FROM EinAus_Tabelle").arg(spalten.join(QStringLiteral(", "))));
    std::array<format::Decimal, 7> salden;
    for (int platz = 0; platz < 7; ++platz)
        salden[platz] = summen[2 * platz] - summen[2 * platz + 1];
    return salden;
}

} // namespace zv::kasse
