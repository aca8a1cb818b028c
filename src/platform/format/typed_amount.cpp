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

TypedAmount readTypedAmount(QStringView text, const AmountRule& rule)
{
    const QStringView trimmed = text.trimmed();
    TypedAmount read;
    if (trimmed.isEmpty())
        return read;
    const std::optional<Decimal> value = parseTypedAmount(trimmed);
    if (!value) {
        // A number too long for any amount is too large, not "no number".
        read.fault = AmountFault::NoNumber;
        try {
            typedAmount(trimmed);
        } catch (const ConversionError& error) {
            if (error.number() == err::Overflow)
                read.fault = AmountFault::TooLarge;
        }
        return read;
    }
    if (const qsizetype separator = trimmed.lastIndexOf(decimalSeparator()); separator >= 0) {
        for (qsizetype i = separator + 1; i < trimmed.size() && trimmed[i] >= u'0' && trimmed[i] <= u'9'; ++i)
            ++read.decimalsTyped;
    }
    if (read.decimalsTyped > rule.decimals)
        read.fault = AmountFault::TooManyDecimals;
    else if (value->abs() >= rule.below)
        read.fault = AmountFault::TooLarge;
    else if (!rule.negative && value->signum() < 0)
        read.fault = AmountFault::Negative;
    else
        read.value = value;
    return read;
}

Decimal typedAmount(QStringView text)
{
    if (!groupsOfThree(text))
        throw ConversionError(err::TypeMismatch);
    return Decimal::fromText(text);
}

} // namespace zv::format
