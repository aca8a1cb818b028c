#pragma once

#include "platform/format/decimal.h"

#include <QStringView>
#include <optional>

namespace zv::format
{

// A number typed into an amount box, the one reading every amount box shares: as Decimal::parse
// reads a text, but a thousands separator stands only before a group of exactly three digits
// ("1.190,00" and "1.234.567" are numbers; "12.50", "1.2" and "20.04.2026" are not). Stored and
// imported texts keep the runtime's reading of Decimal::parse. Nothing when the text is no number
// or out of range.
std::optional<Decimal> parseTypedAmount(QStringView text);
// As parseTypedAmount, raising ConversionError 13 for a text that is no number and 6 when out of
// range.
Decimal typedAmount(QStringView text);

} // namespace zv::format
