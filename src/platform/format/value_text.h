#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zv::format
{

// The runtime's conversion of a value to text, Null (an invalid or null QVariant) giving the empty
// text: numbers in their plain form (CStr: "1234,5"), a Decimal exactly ("0,125"), whole numbers
// as digits, yes/no as "True"/"False", a date "dd.mm.yyyy", a date with a time of day
// "dd.mm.yyyy hh:mm:ss", a time alone (on 30.12.1899 or a QTime) "hh:mm:ss", texts unchanged.
QString ToText(const QVariant& value);
QString ToText(const QDateTime& moment);

// The text as lists, grids and export lines show it: every character below 32 except line feed
// becomes a blank (carriage return and tab too).
QString BlankControlCharacters(QString text);

} // namespace zv::format
