#include "bookkeeping/store/kontostand.h"

#include "bookkeeping/store/gespeicherte_salden.h"
#include "platform/format/conversion_error.h"

namespace zv::kasse
{

std::optional<std::array<format::Decimal, 7>> Berechne_Kontostand(const db::Database& jahr)
{
    // The balances the year file keeps; a file that keeps none (or none to be trusted) is summed
    // in one pass. A booking without a place 0 to 6 stops the balances as the list of balances has
    // no line for it.
    std::optional<Saldenstand> stand = gespeicherteSalden(jahr);
    if (!stand)
        stand = zaehleSalden(jahr);
    if (stand->ohnePlatz != 0)
        throw format::ConversionError(format::err::SubscriptOutOfRange);
    if (stand->buchungen == 0)
        return std::nullopt;
    return stand->salden;
}

} // namespace zv::kasse
