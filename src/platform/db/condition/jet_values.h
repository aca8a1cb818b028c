#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Conversions between the original engine's text forms of dates and numbers and what the
// database stores: dates as text "YYYY-MM-DD HH:MM:SS", numbers as SQLite numbers.
namespace zv::db::jet
{

// The inside of a date literal #...#: "m/d/yyyy" or "yyyy-mm-dd", each optionally with "h:mm[:ss]".
std::optional<QDateTime> parseDateLiteral(const QString& text);
// A stored date ("yyyy-mm-dd[ hh:mm:ss]") or a German one ("d.m.yyyy[ h:mm[:ss]]").
std::optional<QDateTime> parseDateText(const QString& text);
// The engine's date number: days since 30 December 1899, the fraction being the time of day.
std::optional<QDateTime> dateFromSerial(double days);
double serialFromDate(const QDateTime& date);
QString storedDateText(const QDateTime& date);
// "dd.mm.yyyy", with " hh:mm:ss" when the time is not midnight.
QString germanDateText(const QDateTime& date);

// German number text ("12,5", "-1.234,56"); a plain "12.5" is read with its decimal point.
std::optional<double> parseGermanNumber(const QString& text);
QString germanNumberText(double value);
// A whole number as qlonglong (SQLite's integer), any other as double.
QVariant numberValue(double value);
// The runtime's Val: blanks ignored, reads up to the first character that is no part of a
// number, "." as decimal point; 0 when nothing is readable.
double val(const QString& text);

} // namespace zv::db::jet
