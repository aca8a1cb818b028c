/*
 * Turns date and number text into QDateTime, double and QVariant values, and writes such values
 * back as text. The date readers match the whole string against a pattern with a shared optional
 * time tail, then pass the captures through parseTime to build, which decides whether they form a
 * real date. Unreadable input gives an empty optional that callers have to test, whereas val falls
 * back to 0.
 */
#include "platform/db/condition/jet_values.h"

#include "platform/db/core/date_text.h"

#include <QRegularExpression>
#include <cmath>

namespace zv::db::jet
{

namespace
{

// Two-digit years: 30-99 are 19xx, 00-29 are 20xx.
int fullYear(int year, qsizetype digits)
{
    // Decided by the digits written, not by the value: "05" becomes 2005, while "0005" stays the
    // year 5.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QTime> parseTime(const QString& hours, const QString& minutes, const QString& seconds)
{
    if (hours.isEmpty())
        return QTime(0, 0);
    const QTime time(hours.toInt(), minutes.toInt(), seconds.isEmpty() ? 0 : seconds.toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDateTime> build(int year, int month, int day, const std::optional<QTime>& time)
{
    const QDate date(year, month, day);
    // A bad time spoils the whole value: 2/30/2020 fails on the date, 1/2/2020 25:00 on the time
    // that parseTime left empty.
    if (!date.isValid() || !time)
        return std::nullopt;
    return QDateTime(date, *time);
}

// Adds three captures and has to follow exactly three date captures, because the callers read
// hours, minutes and seconds at 4, 5 and 6. Hours without minutes do not match.
const QString kTimePart = QStringLiteral(R"((?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?)");

} // namespace

std::optional<QDateTime> parseDateLiteral(const QString& text)
{
    static const QRegularExpression us(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4}))") +
                                       kTimePart + QStringLiteral(R"(\s*$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2}))") + kTimePart +
                                        QStringLiteral(R"(\s*$)"));
    if (const auto m = us.match(text); m.hasMatch()) {
        return build(fullYear(m.captured(3).toInt(), m.captured(3).size()), m.captured(1).toInt(),
                     m.captured(2).toInt(), parseTime(m.captured(4), m.captured(5), m.captured(6)));
    }
    if (const auto m = iso.match(text); m.hasMatch()) {
        return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     parseTime(m.captured(4), m.captured(5), m.captured(6)));
    }
    return std::nullopt;
}

std::optional<QDateTime> parseDateText(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    if (const QDateTime exact = detail::parseDateText(latin1.constData(), static_cast<int>(latin1.size()));
        exact.isValid())
        return exact;
    static const QRegularExpression stored(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2}))") + kTimePart +
                                           QStringLiteral(R"(\s*$)"));
    static const QRegularExpression german(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4}))") +
                                           kTimePart + QStringLiteral(R"(\s*$)"));
    if (const auto m = stored.match(text); m.hasMatch()) {
        return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     parseTime(m.captured(4), m.captured(5), m.captured(6)));
    }
    if (const auto m = german.match(text); m.hasMatch()) {
        // Day first, so captures 1 and 2 change places against the slashed date literal: "3.4.21"
        // is 3 April 2021.
        return build(fullYear(m.captured(3).toInt(), m.captured(3).size()), m.captured(2).toInt(),
                     m.captured(1).toInt(), parseTime(m.captured(4), m.captured(5), m.captured(6)));
    }
    return std::nullopt;
}

std::optional<QDateTime> dateFromSerial(double days)
{
    // Keeps NaN, infinity and huge numbers away from the integer cast below; the bound is roughly
    // 8,200 years either side of the base date.
    if (!std::isfinite(days) || std::fabs(days) > 3e6)
        return std::nullopt;
    const double whole = std::floor(days);
    // Rounded to the nearest second, since day fractions are seldom exact in binary. A fraction
    // just under 1 can round to 86400, which addSecs carries into the next day.
    const auto seconds = static_cast<int>(std::llround((days - whole) * 86400.0));
    const QDateTime base(QDate(1899, 12, 30).addDays(static_cast<qint64>(whole)), QTime(0, 0));
    return base.addSecs(seconds);
}

double serialFromDate(const QDateTime& date)
{
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(date.date()));
    const double fraction = date.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? days - fraction : days + fraction;
}

QString storedDateText(const QDateTime& date)
{
    return QString::fromLatin1(detail::dateText(date));
}

QString germanDateText(const QDateTime& date)
{
    if (date.time() == QTime(0, 0))
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    return date.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

std::optional<double> parseGermanNumber(const QString& text)
{
    static const QRegularExpression german(
        QStringLiteral(R"(^\s*([+-]?)(\d{1,3}(?:\.\d{3})+|\d+)(?:,(\d+))?\s*$)"));
    static const QRegularExpression pointed(QStringLiteral(R"(^\s*([+-]?\d+\.\d+)\s*$)"));
    // Tried before the pointed form because "1.234" fits both and is to be read as 1234. "12.5"
    // fails here, as a grouping dot needs three digits after it.
    if (const auto m = german.match(text); m.hasMatch()) {
        QString plain = m.captured(1) + m.captured(2).remove(QLatin1Char('.'));
        if (m.hasCaptured(3) && !m.captured(3).isEmpty())
            plain += QLatin1Char('.') + m.captured(3);
        bool ok = false;
        const double value = plain.toDouble(&ok);
        if (ok)
            return value;
    }
    if (const auto m = pointed.match(text); m.hasMatch()) {
        bool ok = false;
        const double value = m.captured(1).toDouble(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

QString germanNumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as "0,3".
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QVariant numberValue(double value)
{
    // Below 9e15 a double still holds every whole number exactly, so the cast loses nothing. NaN
    // and infinity fail the first comparison and stay double.
    if (std::fabs(value) < 9e15 && value == std::floor(value))
        return static_cast<qlonglong>(value);
    return value;
}

double val(const QString& text)
{
    QString compact;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            compact += c;
    }
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d*)(\.\d*)?([eEdD][+-]?\d+)?)"));
    const auto m = number.match(compact);
    QString prefix = m.captured(0);
    prefix.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double value = prefix.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace zv::db::jet
