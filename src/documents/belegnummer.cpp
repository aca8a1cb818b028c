/*
 * Derives the number that follows a given one, and the counter's value after a save.
 */
#include "documents/belegnummer.h"

#include "platform/format/decimal.h"

#include <algorithm>
#include <limits>

namespace zv::belege
{

using format::Decimal;

std::optional<QString> naechsteFreieNummer(QStringView vergeben)
{
    const std::optional<Decimal> wert = Decimal::parse(vergeben);
    if (!wert || wert->rounded(0) != *wert)
        return std::nullopt;
    const std::int64_t ganz = wert->raw() / Decimal::Scale;
    // The largest 32-bit value is refused too, since its successor would leave the range.
    if (ganz >= std::numeric_limits<std::int32_t>::max() || ganz < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return QString::number(ganz + 1);
}

std::optional<int> zaehlerNachSpeichern(QStringView gespeichert, int bisher)
{
    const std::optional<Decimal> wert = Decimal::parse(gespeichert);
    if (!wert || *wert > Decimal(99'999'998))
        return std::nullopt;
    const auto ganz = static_cast<int>(wert->rounded(0).raw() / Decimal::Scale);
    // The counter never goes back: at 120, saving 57 keeps 120, and saving 120 gives 121.
    return std::max(bisher, ganz + 1);
}

} // namespace zv::belege
