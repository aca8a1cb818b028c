#include "platform/format/typed_amount.h"

#include "platform/format/conversion_error.h"
#include "platform/format/number_convention.h"

namespace zv::format
{

namespace
{

// The shape of a German amount: an optional sign, then digits, thousands separators and one decimal
// separator only (no exponent, no blank inside, no currency sign), every thousands separator before
// exactly three digits and none after the decimal separator.
bool germanAmountShape(QStringView text)
{
    const QChar group = thousandsSeparator();
    const QChar decimal = decimalSeparator();
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]) || text[i] == decimal)
            continue;
        if (text[i] != group)
            return false;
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
    return germanAmountShape(text.trimmed()) ? Decimal::parse(text) : std::nullopt;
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
    if (!germanAmountShape(text.trimmed()))
        throw ConversionError(err::TypeMismatch);
    return Decimal::fromText(text);
}

} // namespace zv::format
