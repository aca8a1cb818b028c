#pragma once

#include "platform/db/db_error.h"

namespace zv::foreign
{

// 3343: the file is no database the reader knows (neither Jet nor SQLite).
db::DbError unrecognizedDatabase(const QString& path);
// 3274: a table file (dBase, Paradox, Excel) that its reader can not read, or a file that ends
// where its own header says it goes on.
db::DbError notExpectedFormat();

} // namespace zv::foreign
