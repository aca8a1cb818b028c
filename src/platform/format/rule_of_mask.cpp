#include "platform/format/rule_of_mask.h"

namespace zv::format
{

int decimalsOfMask(const QString& mask)
{
    const qsizetype punkt = mask.indexOf(QLatin1Char('.'));
    return punkt < 0 ? 0 : int(mask.size() - punkt - 1);
}

Decimal limitOfMask(const QString& mask)
{
    switch (decimalsOfMask(mask)) {
    case 3:
        return Decimal(100'000);
    case 4:
        return Decimal(10'000);
    case 5:
        return Decimal(1'000);
    default:
        return Decimal(1'000'000);
    }
}

AmountRule ruleOfMask(const QString& mask, bool negative)
{
    return {.decimals = decimalsOfMask(mask), .below = limitOfMask(mask), .negative = negative};
}

} // namespace zv::format
