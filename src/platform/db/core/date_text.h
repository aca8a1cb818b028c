#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

namespace zv::db::detail
{

// Dates are stored as text "YYYY-MM-DD HH:MM:SS": sortable, readable by SQLite's date functions.
// A QDate is midnight of its day, a QTime a time on the engine's day zero 1899-12-30.
// An invalid date gives an empty text (stored as Null).
QByteArray dateText(const QVariant& value);
// The same text written to `out` (kDateTextSize characters, no terminator); false for an invalid
// date, with nothing written.
inline constexpr int kDateTextSize = 19;
bool writeDateText(const QVariant& value, char* out);
// The stored text back as a date and time; invalid when the text has another shape.
QDateTime parseDateText(const char* text, int size);

} // namespace zv::db::detail
