#include "platform/bank/sepa_text.h"

#include "platform/bank/bank_characters.h"

#include <QChar>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zv::bank
{
namespace
{

bool isBasicPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'/':
    case u'-':
    case u'?':
    case u':':
    case u'(':
    case u')':
    case u'.':
    case u',':
    case u'\'':
    case u'+':
        return true;
    default:
        return false;
    }
}

bool isIdCharacter(QChar c)
{
    return isCapitalOrDigit(c) || (c >= u'a' && c <= u'z') || isBasicPunctuation(c);
}

bool isGermanAddition(QChar c)
{
    return QStringView(u"ÄÖÜäöüß&*$%").contains(c);
}

struct Replacement {
    char16_t from;
    const char16_t* to;
};

// Letters that have no decomposition into a base letter and a mark.
constexpr Replacement kLetters[] = {
    {u'æ', u"ae"}, {u'Æ', u"AE"}, {u'œ', u"oe"}, {u'Œ', u"OE"}, {u'ø', u"o"},
    {u'Ø', u"O"},  {u'ð', u"d"},  {u'Ð', u"D"},  {u'þ', u"th"}, {u'Þ', u"TH"},
    {u'ł', u"l"},  {u'Ł', u"L"},  {u'đ', u"d"},  {u'Đ', u"D"},  {u'ı', u"i"},
};

constexpr Replacement kIdOnly[] = {
    {u'ä', u"ae"}, {u'ö', u"oe"}, {u'ü', u"ue"}, {u'Ä', u"Ae"}, {u'Ö', u"Oe"}, {u'Ü', u"Ue"},
    {u'ß', u"ss"}, {u'&', u"+"},  {u'*', u"."},  {u'$', u"."},  {u'%', u"."},
};

constexpr Replacement kSigns[] = {
    {u'€', u"EUR"}, {u';', u","}, {u'"', u"'"}, {u'„', u"'"}, {u'“', u"'"}, {u'”', u"'"},    {u'‚', u"'"},
    {u'‘', u"'"},   {u'’', u"'"}, {u'`', u"'"}, {u'´', u"'"}, {u'_', u"-"}, {u'@', u"(at)"}, {u'[', u"("},
    {u'{', u"("},   {u'<', u"("}, {u']', u")"}, {u'}', u")"}, {u'>', u")"}, {u'–', u"-"},    {u'—', u"-"},
};

template <std::size_t N> const char16_t* lookUp(const Replacement (&table)[N], QChar c)
{
    for (const auto& entry : table) {
        if (entry.from == c.unicode())
            return entry.to;
    }
    return nullptr;
}

// The character in the target set, as one or more characters.
QString transliterated(QChar c, bool identifier)
{
    if (isIdCharacter(c))
        return QString(c);
    if (identifier) {
        if (const auto* to = lookUp(kIdOnly, c))
            return QString::fromUtf16(to);
    } else if (isGermanAddition(c)) {
        return QString(c);
    }
    if (c.isSpace())
        return QStringLiteral(" ");
    if (const auto* to = lookUp(kLetters, c))
        return QString::fromUtf16(to);
    if (const auto* to = lookUp(kSigns, c))
        return QString::fromUtf16(to);
    // A letter with marks: its base letter, when that is in the set.
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    if (!decomposed.isEmpty() && decomposed.at(0) != c && isIdCharacter(decomposed.at(0))) {
        return QString(decomposed.at(0));
    }
    return QStringLiteral(".");
}

bool isKept(QChar c, bool identifier)
{
    return isIdCharacter(c) || (!identifier && isGermanAddition(c));
}

QString inCharacterSet(QStringView text, int maxLength, bool identifier)
{
    // Most texts are in the set already and are taken as they are.
    const auto firstOther =
        std::find_if(text.begin(), text.end(), [identifier](QChar c) { return !isKept(c, identifier); });
    QString result;
    result.reserve(text.size());
    result.append(QStringView(text.begin(), firstOther));
    for (const QChar c : QStringView(firstOther, text.end())) {
        // Surrogate halves stand for characters outside the set; one replacement per pair.
        if (c.isLowSurrogate())
            continue;
        if (isKept(c, identifier)) {
            result += c;
        } else {
            result += c.isHighSurrogate() ? QStringLiteral(".") : transliterated(c, identifier);
        }
    }
    result = std::move(result).simplified();
    if (result.size() > maxLength)
        result = result.left(maxLength).trimmed();
    return result;
}

} // namespace

QString sepaText(QStringView text, int maxLength)
{
    return inCharacterSet(text, maxLength, false);
}

QString sepaIdText(QStringView text, int maxLength)
{
    return inCharacterSet(text, maxLength, true);
}

bool isSepaIdText(QStringView text)
{
    for (const QChar c : text) {
        if (!isIdCharacter(c))
            return false;
    }
    return true;
}

QString sepaAmount(const format::Decimal& amount)
{
    const std::int64_t cents = amount.rounded(2).raw() / (format::Decimal::Scale / 100);
    const std::int64_t magnitude = std::llabs(cents);
    const int hundredths = int(magnitude % 100);
    QString text;
    text.reserve(24);
    if (cents < 0)
        text += u'-';
    text += QString::number(magnitude / 100);
    text += u'.';
    text += QChar(u'0' + hundredths / 10);
    text += QChar(u'0' + hundredths % 10);
    return text;
}

std::optional<format::Decimal> parseSepaAmount(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (!isDigitText(whole) || whole.size() > 12 || fraction.size() > format::Decimal::Places)
        return std::nullopt;
    if (point >= 0 && !isDigitText(fraction))
        return std::nullopt;
    std::int64_t raw = whole.toLongLong() * format::Decimal::Scale;
    std::int64_t unit = format::Decimal::Scale;
    for (const QChar digit : fraction) {
        unit /= 10;
        raw += (digit.unicode() - u'0') * unit;
    }
    return format::Decimal::fromRaw(raw);
}

} // namespace zv::bank
