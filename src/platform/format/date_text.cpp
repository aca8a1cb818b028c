#include "platform/format/date_text.h"

#include "platform/format/conversion_error.h"
#include "platform/runtime/uhr.h"

#include <QList>
#include <iterator>

namespace zv::format
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDateSeparator(QChar c)
{
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// Splits "d.m.y" into its digit groups; nothing when anything but digits, separators and blanks
// around separators occurs, or when a separator is missing between groups.
std::optional<QList<QStringView>> splitDateParts(QStringView text)
{
    QList<QStringView> parts;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        while (pos < text.size() && isDigit(text[pos])) {
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
        parts.append(text.mid(start, pos - start));
        while (pos < text.size() && text[pos] == u' ') {
            ++pos;
        }
        if (pos == text.size()) {
            break;
        }
        if (!isDateSeparator(text[pos])) {
            return std::nullopt;
        }
        ++pos;
        while (pos < text.size() && text[pos] == u' ') {
            ++pos;
        }
        if (pos == text.size()) {
            if (parts.size() != 2) {
                return std::nullopt;
            }
            break; // "1.2." leaves the year out
        }
    }
    return parts;
}

std::optional<int> completeYear(QStringView digits)
{
    if (digits.size() > 4) {
        return std::nullopt;
    }
    const int year = digits.toInt();
    if (digits.size() <= 2) {
        return year < 30 ? 2000 + year : 1900 + year;
    }
    if (year < 100) {
        return std::nullopt;
    }
    return year;
}

std::optional<QDate> dateOfParts(const QList<QStringView>& parts, int yearWhenMissing)
{
    for (const auto& part : parts) {
        if (part.size() > 4) {
            return std::nullopt;
        }
    }
    int day = 0;
    int month = 0;
    std::optional<int> year;
    if (parts.size() == 3 && parts[0].size() == 4) {
        year = parts[0].toInt();
        month = parts[1].toInt();
        day = parts[2].toInt();
    } else if (parts.size() == 3) {
        day = parts[0].toInt();
        month = parts[1].toInt();
        year = completeYear(parts[2]);
    } else if (parts.size() == 2) {
        day = parts[0].toInt();
        month = parts[1].toInt();
        year = yearWhenMissing;
    } else {
        return std::nullopt;
    }
    if (!year || *year < 100) {
        return std::nullopt;
    }
    const QDate date(*year, month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

// Separates "date time" at the last blank before a time, when the text holds a ":".
std::pair<QStringView, QStringView> splitDateAndTime(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        return {text, {}};
    }
    const qsizetype blank = text.left(colon).lastIndexOf(u' ');
    if (blank < 0) {
        return {{}, text};
    }
    return {text.left(blank).trimmed(), text.mid(blank + 1)};
}

std::optional<QDateTime> readDateTime(QStringView text, int yearWhenMissing)
{
    const auto [datePart, timePart] = splitDateAndTime(text.trimmed());
    if (datePart.isEmpty()) {
        return std::nullopt;
    }
    const auto parts = splitDateParts(datePart);
    if (!parts) {
        return std::nullopt;
    }
    const auto date = dateOfParts(*parts, yearWhenMissing);
    if (!date) {
        return std::nullopt;
    }
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const auto parsed = parseTime(timePart);
        if (!parsed) {
            return std::nullopt;
        }
        time = *parsed;
    }
    return QDateTime(*date, time);
}

int currentYear()
{
    return runtime::heute().year();
}

} // namespace

std::optional<QTime> parseTime(QStringView text)
{
    const auto parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        if (part.isEmpty() || part.size() > 2 || !isDigit(part[0]) || !isDigit(part.back())) {
            return std::nullopt;
        }
        values[i] = part.toInt();
    }
    const QTime time(values[0], values[1], values[2]);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    return readDateTime(text, currentYear());
}

std::optional<QDate> parseDate(QStringView text, int yearWhenMissing)
{
    const auto moment = readDateTime(text, yearWhenMissing);
    if (!moment) {
        return std::nullopt;
    }
    return moment->date();
}

std::optional<QDate> parseDate(QStringView text)
{
    return parseDate(text, currentYear());
}

bool IsDate(QStringView text)
{
    return parseDate(text).has_value();
}

QDate CDate(QStringView text)
{
    const auto date = parseDate(text);
    if (!date) {
        throw ConversionError(err::TypeMismatch);
    }
    return *date;
}

std::optional<QString> NormalizeDate(QStringView text, int yearWhenMissing)
{
    QString working = text.toString();
    working.replace(u',', u'/').replace(u'.', u'/');
    const auto date = parseDate(working, yearWhenMissing);
    if (!date) {
        return std::nullopt;
    }
    return dateText(*date);
}

std::optional<QString> NormalizeDate(QStringView text)
{
    return NormalizeDate(text, currentYear());
}

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return date.toString(u"dd.MM.yyyy");
    // Written digit by digit: a record window shows several dates per row it steps to.
    const auto digit = [](int value) { return QChar(char16_t(u'0' + value % 10)); };
    const QChar text[] = {digit(day / 10),  digit(day),       QLatin1Char('.'),   digit(month / 10),
                          digit(month),     QLatin1Char('.'), digit(year / 1000), digit(year / 100),
                          digit(year / 10), digit(year)};
    return QString(text, std::size(text));
}

int ToSortNumber(const QDate& date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

std::optional<int> ToSortNumber(QStringView dateText)
{
    const auto date = parseDate(dateText);
    if (!date) {
        return std::nullopt;
    }
    return ToSortNumber(*date);
}

std::optional<QDate> FromSortNumber(qint64 sortNumber)
{
    if (sortNumber < 1000101 || sortNumber > 99991231) {
        return std::nullopt;
    }
    const QDate date(static_cast<int>(sortNumber / 10000), static_cast<int>(sortNumber / 100 % 100),
                     static_cast<int>(sortNumber % 100));
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

} // namespace zv::format
