#include "platform/format/typed_amount.h"

#include "platform/format/conversion_error.h"
#include "platform/format/number_convention.h"

namespace zv::format
{

namespace
{

// Every thousands separator of the text stands before exactly three digits.
bool groupsOfThree(QStringView text)
{
    const QChar group = thousandsSeparator();
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != group)
            continue;
        qsizetype digits = 0;
        while (i + 1 + digits < text.size() && isDigit(text[i + 1 + digits]))
            ++digits;
        if (digits != 3)
            return false;
    }
    return true;
}

} // namespace

std::optional<Decimal> parseTypedAmount(QStringView text)
{
    return groupsOfThree(text) ? Decimal::parse(text) : std::nullopt;
}

Decimal typedAmount(QStringView text)
{
    if (!groupsOfThree(text))
        throw ConversionError(err::TypeMismatch);
    return Decimal::fromText(text);
}

} // namespace zv::format
