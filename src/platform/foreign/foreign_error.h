#pragma once

#include "platform/db/core/db_error.h"

namespace zv::foreign
{

// 3343: the file is no database the reader knows (neither Jet nor SQLite).
db::DbError unrecognizedDatabase(const QString& path);
// 3274: a table file (dBase, Paradox, Excel) that its reader can not read, or a file that ends
// where its own header says it goes on.
db::DbError notExpectedFormat();
// 3049: a file whose structure contradicts itself or its size (counts, sizes or chains that point
// outside the file or round in a loop), refused before any third-party reader sees it: "Die Datei
// "…" kann nicht gelesen werden."
db::DbError damagedFile(const QString& path);

} // namespace zv::foreign
