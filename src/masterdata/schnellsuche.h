#pragma once

#include <QString>

namespace zv::record
{
class RecordSession;
}

namespace zv
{

// The quick search of a record window: moves the session's rows to the first row, in their order,
// whose field begins with `text` (trimmed; the user's pattern characters keep their meaning). A
// plain beginning is read through the indexes, a pattern tested row by row. True when a row was
// found; otherwise the row shown stays.
bool springeZuAnfang(record::RecordSession& session, const QString& feld, const QString& text);

} // namespace zv
