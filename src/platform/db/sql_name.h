#pragma once

#include <QString>

namespace zv::db
{

// A table or column name ready for SQL text: in double quotes, with inner quotes doubled.
QString sqlName(const QString& name);

} // namespace zv::db
