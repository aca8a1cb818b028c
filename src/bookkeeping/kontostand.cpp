#include "bookkeeping/kontostand.h"

#include "platform/db/database.h"
#include "platform/db/money_total.h"
#include "platform/format/conversion_error.h"

#include <sqlite3.h>

namespace zv::kasse
{

std::optional<std::array<format::Decimal, 7>> Berechne_Kontostand(const db::Database& jahr)
{
    // One pass over the bookings: each amount added to its place's balance, income up and every
    // other booking down. A booking without a place or with a place outside 0 to 6 stops the sums
    // as the list of balances has no line for it.
    std::array<format::Decimal, 7> salden;
    const db::AmountCells betrag;
    bool gebucht = false;
    jahr.forEachRow(QStringLiteral("SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag "
                                   "FROM EinAus_Tabelle"),
                    {}, [&](sqlite3_stmt* zeile) {
                        gebucht = true;
                        const sqlite3_int64 platz = sqlite3_column_int64(zeile, 0);
                        if (sqlite3_column_type(zeile, 0) == SQLITE_NULL || platz < 0 || platz > 6)
                            throw format::ConversionError(format::err::SubscriptOutOfRange);
                        const format::Decimal wert = betrag.at(zeile, 2);
                        if (sqlite3_column_int(zeile, 1) != 0)
                            salden[std::size_t(platz)] += wert;
                        else
                            salden[std::size_t(platz)] -= wert;
                    });
    if (!gebucht)
        return std::nullopt;
    return salden;
}

} // namespace zv::kasse
