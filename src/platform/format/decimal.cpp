#include "platform/format/decimal.h"

#include "platform/format/conversion_error.h"
#include "platform/format/numeric_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::format
{

namespace
{

__extension__ typedef __int128 Wide; // exact products of two 64-bit values

Decimal fromWide(Wide value)
{
    if (value < std::numeric_limits<std::int64_t>::min() ||
        value > std::numeric_limits<std::int64_t>::max()) {
        throw ConversionError(err::Overflow);
    }
    return Decimal::fromRaw(static_cast<std::int64_t>(value));
}

// numerator / denominator rounded to the nearest whole number, halves away from zero.
Wide divideRounded(Wide numerator, Wide denominator)
{
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    const Wide absRemainder = remainder < 0 ? -remainder : remainder;
    const Wide absDenominator = denominator < 0 ? -denominator : denominator;
    if (2 * absRemainder >= absDenominator) {
        quotient += ((numerator < 0) != (denominator < 0)) ? -1 : 1;
    }
    return quotient;
}

Decimal fromDigits(const detail::DecimalDigits& digits)
{
    const auto raw = digits.toScaledInteger(Decimal::Places);
    if (!raw) {
        throw ConversionError(err::Overflow);
    }
    return Decimal::fromRaw(*raw);
}

} // namespace

Decimal Decimal::fromWhole(std::int64_t whole)
{
    return fromWide(static_cast<Wide>(whole) * Scale);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value)) {
        throw ConversionError(err::Overflow);
    }
    return fromDigits(detail::DecimalDigits::fromDouble(value));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const auto digits = detail::scanNumericText(text);
    if (!digits) {
        return std::nullopt;
    }
    const auto raw = digits->toScaledInteger(Places);
    if (!raw) {
        return std::nullopt;
    }
    return fromRaw(*raw);
}

Decimal Decimal::fromText(QStringView text)
{
    const auto digits = detail::scanNumericText(text);
    if (!digits) {
        throw ConversionError(err::TypeMismatch);
    }
    return fromDigits(*digits);
}

double Decimal::toDouble() const noexcept
{
    return toDigits().toDouble();
}

QString Decimal::toText() const
{
    return detail::plainNumberText(toDigits());
}

Decimal Decimal::rounded(int places) const
{
    if (places >= Places) {
        return *this;
    }
    places = std::max(places, 0);
    Wide unit = 1;
    for (int i = places; i < Places; ++i) {
        unit *= 10;
    }
    return fromWide(divideRounded(raw_, unit) * unit);
}

Decimal Decimal::dividedBy(const Decimal& divisor, int places) const
{
    if (divisor.raw_ == 0) {
        throw ConversionError(err::DivisionByZero);
    }
    places = std::clamp(places, 0, Places);
    Wide unit = 1;
    for (int i = places; i < Places; ++i) {
        unit *= 10;
    }
    // (raw / Scale) / (divisor / Scale) in steps of unit / Scale.
    return fromWide(divideRounded(static_cast<Wide>(raw_) * Scale, static_cast<Wide>(divisor.raw_) * unit) *
                    unit);
}

Decimal Decimal::operator-() const
{
    return fromWide(-static_cast<Wide>(raw_));
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    return *this = fromWide(static_cast<Wide>(raw_) + other.raw_);
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this = fromWide(static_cast<Wide>(raw_) - other.raw_);
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    return *this = fromWide(divideRounded(static_cast<Wide>(raw_) * other.raw_, Scale));
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    if (other.raw_ == 0) {
        throw ConversionError(err::DivisionByZero);
    }
    return *this = fromWide(divideRounded(static_cast<Wide>(raw_) * Scale, other.raw_));
}

} // namespace zv::format
