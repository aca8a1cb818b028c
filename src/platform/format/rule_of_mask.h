#pragma once

#include "platform/format/typed_amount.h"

#include <QString>

namespace zv::format
{

// The decimals a display mask shows: the digits after its point ("#,##0.000": 3, "0": 0).
int decimalsOfMask(const QString& mask);

// The limit of a box by the decimals of its mask: 1 000 000 up to two decimals, 100 000 for three,
// 10 000 for four, 1 000 for five.
Decimal limitOfMask(const QString& mask);

// What a box of quantities or prices shown in `mask` takes: its decimals, below its limit, a minus
// where `negative`.
AmountRule ruleOfMask(const QString& mask, bool negative);

} // namespace zv::format
