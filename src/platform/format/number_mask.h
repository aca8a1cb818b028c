#pragma once

#include "platform/format/decimal_digits.h"
#include "platform/format/mask_tokens.h"

#include <QString>

namespace zv::format::detail
{

// Writes a number with a number mask: digit placeholders "0" (a digit always) and "#" (a digit when
// there is one), "." the decimal separator, a "," anywhere before it turns on thousands grouping,
// "%" multiplies by 100; everything else is copied. Rounds half away from zero to the number of
// decimal placeholders; a negative value gets a leading "-", also when it rounds to zero.
QString formatNumberMask(const DecimalDigits& value, const QList<MaskToken>& tokens);

// While the object lives, number masks on this thread write the shown separators (shown_numbers.h)
// instead of the stored ones; what they read stays the stored form.
class ShownNumberMasks
{
  public:
    ShownNumberMasks();
    ~ShownNumberMasks();
    ShownNumberMasks(const ShownNumberMasks&) = delete;
    ShownNumberMasks& operator=(const ShownNumberMasks&) = delete;
};

} // namespace zv::format::detail
