#pragma once

#include "platform/db/db_error.h"

namespace zv::foreign
{

// 3343: the file is no database the reader knows (neither Jet nor SQLite).
db::DbError unrecognizedDatabase(const QString& path);
// 3274: a table file (dBase, Paradox, Excel) that its reader can not read, or a file that ends
// where its own header says it goes on.
db::DbError notExpectedFormat();

// A file whose own structure can not be (counts and chains beyond its size, blocks in a circle):
// refused before any reader walks it, with the text "Die Datei "…" kann nicht gelesen werden.".
// It is a 3274 for callers that branch on the number; the import shows its text.
class UnreadableFile : public db::DbError
{
  public:
    explicit UnreadableFile(const QString& path);
};

UnreadableFile unreadableFile(const QString& path);

} // namespace zv::foreign
