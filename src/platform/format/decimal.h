#pragma once

#include "platform/format/decimal_digits.h"

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace zv::format
{

// An exact decimal number with six decimals for money, quantities and percentages: a 64-bit count
// of millionths (about ±9,2 × 10^12). Results that need more decimals are rounded to six, half away
// from zero; results beyond the range raise ConversionError 6, a division by zero 11.
class Decimal
{
  public:
    static constexpr int Places = 6;
    static constexpr std::int64_t Scale = 1'000'000;

    constexpr Decimal() noexcept = default;
    constexpr Decimal(int whole) noexcept : raw_(static_cast<std::int64_t>(whole) * Scale) {}

    static constexpr Decimal fromRaw(std::int64_t millionths) noexcept
    {
        Decimal d;
        d.raw_ = millionths;
        return d;
    }
    static Decimal fromWhole(std::int64_t whole);
    // The double as the runtime shows it (15 significant digits), rounded to six decimals:
    // fromDouble(2.675) is exactly 2,675. NaN, infinity and values out of range raise error 6.
    static Decimal fromDouble(double value);
    // A number text under the current decimal separator (see numeric_text.h); nothing when it is no
    // number or out of range.
    static std::optional<Decimal> parse(QStringView text);
    // As parse, but raises ConversionError 13 for a text that is no number and 6 when out of range.
    static Decimal fromText(QStringView text);

    constexpr std::int64_t raw() const noexcept { return raw_; }
    double toDouble() const noexcept;
    // Plain text: current decimal separator, no thousands separators, no trailing zeros ("1234,5").
    QString toText() const;
    detail::DecimalDigits toDigits() const { return detail::DecimalDigits::fromInteger(raw_, -Places); }

    // Rounded to 0..6 decimals, half away from zero (2,675 → 2,68; -0,005 → -0,01).
    Decimal rounded(int places) const;
    // The quotient rounded once to 0..6 decimals, half away from zero: 2 / 3 to two is 0,67 (never
    // the six-place quotient rounded again). A divisor of zero raises ConversionError 11.
    Decimal dividedBy(const Decimal& divisor, int places) const;

    constexpr bool isZero() const noexcept { return raw_ == 0; }
    constexpr int signum() const noexcept { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }
    Decimal abs() const { return raw_ < 0 ? -*this : *this; }

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;
    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;

  private:
    std::int64_t raw_ = 0;
};

} // namespace zv::format

Q_DECLARE_METATYPE(zv::format::Decimal)
