#include "platform/format/numeric_text.h"

#include "platform/format/conversion_error.h"
#include "platform/format/number_convention.h"

#include <cmath>
#include <limits>

namespace zv::format
{

namespace detail
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads an exponent "e[+-]digits" at `pos`; returns its value, or nothing when there is none.
// Exponents of more than six digits are refused (their values lie far beyond any double).
std::optional<int> readExponent(QStringView text, qsizetype& pos)
{
    if (pos >= text.size() || (text[pos] != u'e' && text[pos] != u'E')) {
        return std::nullopt;
    }
    qsizetype p = pos + 1;
    bool negative = false;
    if (p < text.size() && (text[p] == u'+' || text[p] == u'-')) {
        negative = text[p] == u'-';
        ++p;
    }
    const qsizetype start = p;
    int value = 0;
    while (p < text.size() && isDigit(text[p]) && p - start < 7) {
        value = value * 10 + (text[p].unicode() - u'0');
        ++p;
    }
    if (p == start || p - start > 6) {
        return std::nullopt;
    }
    pos = p;
    return negative ? -value : value;
}

} // namespace

std::optional<DecimalDigits> scanNumericText(QStringView text)
{
    const QChar decimal = decimalSeparator();
    const QChar group = thousandsSeparator();
    text = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    std::string digits;
    int exponent = 0;
    bool anyDigit = false;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            digits += static_cast<char>(c.unicode());
            anyDigit = true;
        } else if (c == group && anyDigit && pos + 1 < text.size() && isDigit(text[pos + 1])) {
            // a thousands separator between two digits is passed over
        } else {
            break;
        }
        ++pos;
    }
    if (pos < text.size() && text[pos] == decimal) {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            digits += static_cast<char>(text[pos].unicode());
            --exponent;
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        const auto power = readExponent(text, pos);
        if (!power || pos < text.size()) {
            return std::nullopt;
        }
        exponent += *power;
    }
    auto value = DecimalDigits::fromParts(negative, std::move(digits), exponent);
    if (!std::isfinite(value.toDouble())) {
        return std::nullopt; // beyond the range of a double
    }
    return value;
}

} // namespace detail

QString detail::plainNumberText(const DecimalDigits& digits)
{
    const std::string whole = digits.integerDigits();
    QString text = digits.negative && !digits.isZero() ? QStringLiteral("-") : QString();
    text += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole);
    if (digits.decimals() > 0) {
        text += decimalSeparator() + QString::fromLatin1(digits.fractionDigits(digits.decimals()));
    }
    return text;
}

std::optional<double> parseNumber(QStringView text)
{
    const auto digits = detail::scanNumericText(text);
    if (!digits) {
        return std::nullopt;
    }
    return digits->toDouble();
}

bool IsNumeric(QStringView text)
{
    return parseNumber(text).has_value();
}

double CDbl(QStringView text)
{
    const auto value = parseNumber(text);
    if (!value) {
        throw ConversionError(err::TypeMismatch);
    }
    return *value;
}

double Val(QStringView text)
{
    QString compact;
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') {
            compact += c;
        }
    }
    qsizetype pos = 0;
    QString number;
    if (pos < compact.size() && (compact[pos] == u'+' || compact[pos] == u'-')) {
        number += compact[pos++];
    }
    bool anyDigit = false;
    while (pos < compact.size() && detail::isDigit(compact[pos])) {
        number += compact[pos++];
        anyDigit = true;
    }
    if (pos < compact.size() && compact[pos] == u'.') {
        number += compact[pos++];
        while (pos < compact.size() && detail::isDigit(compact[pos])) {
            number += compact[pos++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    qsizetype exponentEnd = pos;
    if (const auto power = detail::readExponent(compact, exponentEnd)) {
        number += u'e' + QString::number(*power);
    }
    bool ok = false;
    const double value = number.toDouble(&ok); // C locale: "." is the decimal point
    if (!ok || !std::isfinite(value)) {
        throw ConversionError(err::Overflow);
    }
    return value;
}

QString CStr(double value)
{
    if (!std::isfinite(value)) {
        throw ConversionError(err::Overflow);
    }
    const auto digits = detail::DecimalDigits::fromDouble(value);
    if (digits.isZero()) {
        return QStringLiteral("0");
    }
    const int lead = digits.leadingExponent();
    if (lead >= 15 || lead < -4) {
        const QChar decimal = decimalSeparator();
        QString text = digits.negative ? QStringLiteral("-") : QString();
        text += QLatin1Char(digits.digits[0]);
        if (digits.digits.size() > 1) {
            text += decimal + QString::fromLatin1(digits.digits.substr(1));
        }
        text += (lead < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                QStringLiteral("%1").arg(std::abs(lead), 2, 10, QChar(u'0'));
        return text;
    }
    return plainNumberText(digits);
}

namespace
{

template <typename Int> Int roundToWhole(double value)
{
    if (!std::isfinite(value)) {
        throw ConversionError(err::Overflow);
    }
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        throw ConversionError(err::Overflow);
    }
    return static_cast<Int>(rounded);
}

} // namespace

std::int32_t CLng(double value)
{
    return roundToWhole<std::int32_t>(value);
}

std::int32_t CLng(QStringView text)
{
    return CLng(CDbl(text));
}

std::int16_t CInt(double value)
{
    return roundToWhole<std::int16_t>(value);
}

std::int16_t CInt(QStringView text)
{
    return CInt(CDbl(text));
}

} // namespace zv::format
