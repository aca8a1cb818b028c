#include "platform/db/condition/like_prefix_range.h"

#include "platform/db/core/german_collation.h"

#include <QList>

namespace zv::db
{

namespace
{

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[');
}

QString fromCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// A code point that folding leaves as it is: only such units occur in a folded text.
bool foldsToItself(char32_t c)
{
    const QString text = fromCodePoint(c);
    return germanFold(text) == text;
}

// The smallest unit of a folded text above `unit`, when there is one near it. The collation compares
// folded texts unit by unit, and no folded text holds a unit between the two.
std::optional<char32_t> nextFoldedUnit(char32_t unit)
{
    constexpr char32_t kSearchSpan = 0x400;
    for (char32_t c = unit + 1; c <= unit + kSearchSpan && c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // surrogates are no characters of their own
        if (foldsToItself(c))
            return c;
    }
    return std::nullopt;
}

} // namespace

std::optional<LikePrefixRange> likePrefixRange(const QString& pattern)
{
    qsizetype end = 0;
    while (end < pattern.size() && !isWildcard(pattern.at(end)))
        ++end;
    if (end > 0 && pattern.at(end - 1).isHighSurrogate())
        --end; // never half a character
    if (end == 0)
        return std::nullopt;
    LikePrefixRange range{germanFold(pattern.left(end)), std::nullopt};
    QList<uint> units = range.low.toUcs4();
    if (const std::optional<char32_t> next = nextFoldedUnit(char32_t(units.last()))) {
        units.last() = uint(*next);
        range.high = QString::fromUcs4(reinterpret_cast<const char32_t*>(units.constData()), units.size());
    }
    return range;
}

} // namespace zv::db
