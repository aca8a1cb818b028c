#include "platform/report/value_format.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace zv::report
{
namespace
{

struct Decimal {
    bool negative = false;
    QString integerDigits;  // without leading zeros, may be empty
    QString fractionDigits; // as written
};

// Reads a number written German ("1.234,56"), plain ("1234.56") or with grouping only ("1.234").
bool parseDecimal(QString text, Decimal& out)
{
    text = text.trimmed();
    text.remove(QChar(' '));
    if (text.isEmpty())
        return false;
    if (text.contains(QChar(','))) {
        text.remove(QChar('.'));
        text.replace(QChar(','), QChar('.'));
    } else {
        static const QRegularExpression grouped(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
        if (grouped.match(text).hasMatch())
            text.remove(QChar('.'));
    }
    static const QRegularExpression number(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = number.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    out.negative = m.captured(1) == QStringLiteral("-");
    out.integerDigits = m.captured(2);
    while (out.integerDigits.startsWith(QChar('0')))
        out.integerDigits.remove(0, 1);
    out.fractionDigits = m.captured(3);
    return true;
}

// Rounds to `places` decimals, half away from zero, on the digits themselves.
void roundDecimal(Decimal& d, int places)
{
    if (d.fractionDigits.size() <= places) {
        d.fractionDigits = d.fractionDigits.leftJustified(places, QChar('0'));
        return;
    }
    const bool up = d.fractionDigits.at(places) >= QChar('5');
    QString digits = d.integerDigits + d.fractionDigits.left(places);
    if (up) {
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QChar('9')) {
                digits[i] = QChar('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(QChar('1'));
    }
    d.fractionDigits = digits.right(places);
    d.integerDigits = digits.left(digits.size() - places);
    while (d.integerDigits.startsWith(QChar('0')))
        d.integerDigits.remove(0, 1);
}

bool isDigitsAllZero(const Decimal& d)
{
    for (QChar c : d.integerDigits + d.fractionDigits)
        if (c != QChar('0'))
            return false;
    return true;
}

// A number mask taken apart.
struct NumberMask {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minIntegerDigits = 0;
    int places = 0;
    int requiredPlaces = 0;
};

NumberMask parseNumberMask(const QString& mask)
{
    qsizetype first = 0;
    while (first < mask.size() && mask[first] != QChar('#') && mask[first] != QChar('0'))
        ++first;
    qsizetype last = first;
    for (qsizetype i = first; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QChar('#') || c == QChar('0') || c == QChar(',') || c == QChar('.'))
            last = i;
        else
            break;
    }
    const QString prefix = mask.left(first);
    const QString suffix = mask.mid(last + 1);
    const QString core = mask.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(QChar('.'));
    const QString intPart = point < 0 ? core : core.left(point);
    const QString fracPart = point < 0 ? QString() : core.mid(point + 1);
    const bool grouping = intPart.contains(QChar(','));
    const int minIntegerDigits = int(intPart.count(QChar('0')));
    const int places = int(fracPart.count(QChar('0')) + fracPart.count(QChar('#')));
    const int requiredPlaces = int(fracPart.count(QChar('0')));
    return NumberMask{prefix, suffix, grouping, minIntegerDigits, places, requiredPlaces};
}

// Masks are taken apart once; a print uses few of them many times.
const NumberMask& numberMask(const QString& mask)
{
    static QHash<QString, NumberMask> cache;
    auto it = cache.find(mask);
    if (it == cache.end())
        it = cache.insert(mask, parseNumberMask(mask));
    return it.value();
}

QString formatNumber(const QString& text, const QString& mask)
{
    const auto& [prefix, suffix, grouping, minIntegerDigits, places, requiredPlaces] = numberMask(mask);
    Decimal d;
    if (!parseDecimal(text, d))
        return text;
    roundDecimal(d, places);
    QString fraction = d.fractionDigits;
    while (fraction.size() > requiredPlaces && fraction.endsWith(QChar('0')))
        fraction.chop(1);
    QString integer = d.integerDigits;
    if (integer.size() < minIntegerDigits)
        integer = integer.rightJustified(minIntegerDigits, QChar('0'));
    if (grouping) {
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, QChar('.'));
    }
    QString out = integer;
    if (!fraction.isEmpty())
        out += QChar(',') + fraction;
    if (out.isEmpty())
        out = QStringLiteral("0");
    if (d.negative && !isDigitsAllZero(d))
        out.prepend(QChar('-'));
    return prefix + out + suffix;
}

bool parseDateTime(const QString& raw, QDateTime& out)
{
    const QString text = raw.trimmed();
    static const QRegularExpression german(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2,4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    if (auto g = german.match(text); g.hasMatch()) {
        d = g.captured(1).toInt();
        m = g.captured(2).toInt();
        y = g.captured(3).toInt();
        if (g.captured(3).size() <= 2)
            y += y >= 30 ? 1900 : 2000;
        hh = g.captured(4).toInt();
        mm = g.captured(5).toInt();
        ss = g.captured(6).toInt();
    } else if (auto i = iso.match(text); i.hasMatch()) {
        y = i.captured(1).toInt();
        m = i.captured(2).toInt();
        d = i.captured(3).toInt();
        hh = i.captured(4).toInt();
        mm = i.captured(5).toInt();
        ss = i.captured(6).toInt();
    } else if (auto c = compact.match(text); c.hasMatch()) {
        y = c.captured(1).toInt();
        m = c.captured(2).toInt();
        d = c.captured(3).toInt();
    } else {
        return false;
    }
    const QDate date(y, m, d);
    const QTime time(hh, mm, ss);
    if (!date.isValid() || !time.isValid())
        return false;
    out = QDateTime(date, time);
    return true;
}

QString formatDate(const QString& text, const QString& mask)
{
    QDateTime value;
    if (!parseDateTime(text, value))
        return text;
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QString lower = mask.toLower();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < lower.size();) {
        const QChar c = lower[i];
        qsizetype n = 1;
        while (i + n < lower.size() && lower[i + n] == c)
            ++n;
        const QDate date = value.date();
        const QTime time = value.time();
        auto two = [](int v) { return QString::number(v).rightJustified(2, QChar('0')); };
        if (c == QChar('d')) {
            out += n == 1 ? QString::number(date.day()) : two(date.day());
        } else if (c == QChar('m')) {
            if (afterHour && n <= 2)
                out += two(time.minute());
            else if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += two(date.month());
            else if (n == 3)
                out += german.monthName(date.month(), QLocale::ShortFormat);
            else
                out += german.monthName(date.month(), QLocale::LongFormat);
        } else if (c == QChar('y')) {
            out += n <= 2 ? two(date.year() % 100) : QString::number(date.year());
        } else if (c == QChar('h')) {
            out += n == 1 ? QString::number(time.hour()) : two(time.hour());
            afterHour = true;
        } else if (c == QChar('n')) {
            out += two(time.minute());
        } else if (c == QChar('s')) {
            out += two(time.second());
        } else {
            out += mask.mid(i, n);
        }
        if (c != QChar('h') && c.isLetter())
            afterHour = false;
        i += n;
    }
    return out;
}

bool hasNumberPlaceholder(const QString& mask)
{
    return mask.contains(QChar('#')) || mask.contains(QChar('0'));
}

bool isDateMask(const QString& mask)
{
    if (hasNumberPlaceholder(mask))
        return false;
    return std::any_of(mask.begin(), mask.end(), [](QChar c) {
        const QChar l = c.toLower();
        return l == QChar('d') || l == QChar('m') || l == QChar('y');
    });
}

} // namespace

QString formatValue(const QString& text, const QString& mask)
{
    if (mask.isEmpty() || text.trimmed().isEmpty())
        return text;
    if (isDateMask(mask))
        return formatDate(text, mask);
    if (hasNumberPlaceholder(mask))
        return formatNumber(text, mask);
    return text;
}

bool isTrueText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    return t == QStringLiteral("1") || t == QStringLiteral("-1") || t == QStringLiteral("true") ||
           t == QStringLiteral("wahr") || t == QStringLiteral("ja") || t == QStringLiteral("yes");
}

} // namespace zv::report
