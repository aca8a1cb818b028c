#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

namespace zv::format
{

// Dates as texts, read the way the runtime read them under the German settings:
//   - day, month and year in this order, each one or more digits, separated by ".", ",", "/" or "-"
//     (blanks around a separator allowed): "1.2.24", "01.02.2024", "1/2/2024", "1-2-24", "1,2,24";
//   - a missing year ("1.2" or "1.2.") is the current year (or the one the caller gives);
//   - a year of one or two digits lies in 1930..2029 (30..99 → 19xx, 00..29 → 20xx); three or four
//     digits are the year itself (100..9999);
//   - a first part of four digits reads as year, month, day ("2024-02-01", the form of stored
//     date fields);
//   - a time "hh:mm" or "hh:mm:ss" may follow after a blank;
//   - blanks before and after are ignored.
// Refused: impossible days (31.02., 29.02. outside leap years), a month beyond 12, digits without
// separators ("010224"), month names, a time alone, anything else.

std::optional<QDate> parseDate(QStringView text);
std::optional<QDate> parseDate(QStringView text, int yearWhenMissing);
// Date and time; a date alone has the time 00:00.
std::optional<QDateTime> parseDateTime(QStringView text);
// A time of day alone: "h:m" or "h:m:s" with one or two digits each, hours 0..23 ("9:5" is 09:05).
std::optional<QTime> parseTime(QStringView text);

// The runtime's date test and conversion. CDate raises ConversionError 13 for a text that is no date.
bool IsDate(QStringView text);
QDate CDate(QStringView text);

// The normalisation of date entries: every "," and "." becomes a date separator, and a text that
// then reads as a date becomes "dd.mm.yyyy" ("1,2,07" → "01.02.2007", "1.2" → "01.02." and the
// current year); nothing when it is no date ("31.02.2024", "abc", the empty text).
std::optional<QString> NormalizeDate(QStringView text);
std::optional<QString> NormalizeDate(QStringView text, int yearWhenMissing);

// A date as "dd.mm.yyyy" (the empty text for an invalid date).
QString dateText(const QDate& date);

// Dates as whole numbers yyyymmdd for sorting and period filters (2024-02-01 → 20240201);
// 0 for an invalid date.
int ToSortNumber(const QDate& date);
// The sort number of a date text; nothing when the text is no date.
std::optional<int> ToSortNumber(QStringView dateText);
// The date of a sort number; nothing when it names no valid date.
std::optional<QDate> FromSortNumber(qint64 sortNumber);

} // namespace zv::format
