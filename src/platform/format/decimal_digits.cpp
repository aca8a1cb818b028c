#include "platform/format/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zv::format::detail
{

DecimalDigits DecimalDigits::fromParts(bool negative, std::string digits, int exponent)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = digits.find_last_not_of('0');
    exponent += static_cast<int>(digits.size() - 1 - last);
    return {negative, digits.substr(first, last - first + 1), exponent};
}

DecimalDigits DecimalDigits::fromDouble(double value)
{
    // Scientific notation with 14 digits after the point: 15 significant digits, locale-free.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const bool negative = text.front() == '-';
    const auto mantissaStart = negative ? 1U : 0U;
    const auto ePos = text.find('e');
    std::string digits;
    for (auto i = mantissaStart; i < ePos; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::stoi(text.substr(ePos + 1)) - 14;
    return fromParts(negative, std::move(digits), exponent);
}

DecimalDigits DecimalDigits::fromInteger(std::int64_t value, int exponent)
{
    const bool negative = value < 0;
    // Magnitude as unsigned so that the smallest 64-bit value converts too.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1U : static_cast<std::uint64_t>(value);
    return fromParts(negative, std::to_string(magnitude), exponent);
}

DecimalDigits DecimalDigits::roundedTo(int places) const
{
    const int drop = -exponent - places; // digits to remove from the right
    if (isZero() || drop <= 0) {
        return *this;
    }
    const int keep = static_cast<int>(digits.size()) - drop;
    DecimalDigits result{negative, {}, -places};
    if (keep < 0) {
        return result; // the first dropped digit is a leading zero
    }
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    result = fromParts(negative, std::move(kept), -places);
    result.negative = negative; // "-0,00" stays recognisable
    return result;
}

std::string DecimalDigits::integerDigits() const
{
    const int count = static_cast<int>(digits.size()) + exponent;
    if (isZero() || count <= 0) {
        return {};
    }
    if (exponent >= 0) {
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    }
    return digits.substr(0, static_cast<std::size_t>(count));
}

std::string DecimalDigits::fractionDigits(int places) const
{
    std::string result(static_cast<std::size_t>(places), '0');
    const int size = static_cast<int>(digits.size());
    for (int i = 0; i < size; ++i) {
        const int position = -(exponent + size - 1 - i); // 1 = first decimal
        if (position >= 1 && position <= places) {
            result[static_cast<std::size_t>(position - 1)] = digits[static_cast<std::size_t>(i)];
        }
    }
    return result;
}

double DecimalDigits::toDouble() const
{
    if (isZero()) {
        return 0.0;
    }
    const std::string text = digits + 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow.
        value = leadingExponent() > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> DecimalDigits::toScaledInteger(int places) const
{
    const DecimalDigits rounded = roundedTo(places);
    if (rounded.isZero()) {
        return 0;
    }
    const int zeros = rounded.exponent + places;
    if (static_cast<int>(rounded.digits.size()) + zeros > 19) {
        return std::nullopt;
    }
    const std::string text =
        (rounded.negative ? "-" : "") + rounded.digits + std::string(static_cast<std::size_t>(zeros), '0');
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

} // namespace zv::format::detail
