#include "settings/extra_costs.h"

#include "platform/format/format.h"
#include "platform/format/typed_amount.h"

namespace zv
{

Nebenkostenbetrag betragBeimVerlassen(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {text};
    const std::optional<format::Decimal> amount = format::parseTypedAmount(trimmed);
    if (!amount)
        return {};
    // The stored field holds ten characters: 999.999,99 is the largest amount that fits.
    if (amount->raw() >= format::Decimal(1000000).raw())
        return {QString(), true};
    return {format::Format(*amount, QStringLiteral("#,##0.00"))};
}

} // namespace zv
