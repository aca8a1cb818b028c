#pragma once

#include <QString>

namespace zv::record
{
class RecordSession;
}

namespace zv
{

// The quick search of a record window: moves the session's record set to the first row, in its
// order, whose field begins with the trimmed text (the user's "*" and "?" keep their pattern
// meaning; a plain beginning is read through the indexes). True when a row was found; without one
// the row shown stays.
bool schnellsuche(record::RecordSession& session, const QString& feld, const QString& text);

} // namespace zv
