#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zv::format::detail
{

// An exact decimal number: value = (negative ? -1 : 1) × digits × 10^exponent. The common ground of
// doubles, exact decimals and number texts on their way into a format mask.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // '0'..'9' without leading or trailing zeros; empty for zero
    int exponent = 0;

    // Builds a normalised number (leading and trailing zeros dropped, zero never negative).
    static DecimalDigits fromParts(bool negative, std::string digits, int exponent);
    // A double as the runtime shows it: rounded to 15 significant digits. The double must be finite.
    static DecimalDigits fromDouble(double value);
    static DecimalDigits fromInteger(std::int64_t value, int exponent = 0);

    bool isZero() const { return digits.empty(); }
    // Rounded to the given number of decimals (may be negative: tens, hundreds), half away from
    // zero. The sign is kept even when the result is zero, so that callers can show "-0,00".
    DecimalDigits roundedTo(int places) const;
    // The digits before the decimal point, without leading zeros (empty below 1).
    std::string integerDigits() const;
    // Exactly `places` digits after the decimal point (cut, not rounded).
    std::string fractionDigits(int places) const;
    // Number of digits after the decimal point that the value needs (0 for whole numbers).
    int decimals() const { return exponent < 0 ? -exponent : 0; }
    // Decimal exponent of the leading digit (value in [10^e, 10^(e+1))); only for non-zero values.
    int leadingExponent() const { return static_cast<int>(digits.size()) - 1 + exponent; }
    // The nearest double; infinite when out of range.
    double toDouble() const;
    // The value as a whole number of 10^-places units, when it fits in 64 bits after rounding.
    std::optional<std::int64_t> toScaledInteger(int places) const;
};

} // namespace zv::format::detail
