#pragma once

#include <QString>

namespace zv::db
{

// A table, field or index name as an SQLite identifier: in double quotes, with every double quote
// inside doubled, so that any name (also one read back from a file or chosen by a user) stays one
// identifier and never ends the quoting early. Names are bound this way, values as parameters.
QString quotedName(const QString& name);

} // namespace zv::db
