#pragma once

#include <QString>

struct sqlite3;

namespace zv::db::detail
{

// The file of the connection that another program holds when a statement found the connection
// locked: of the files it has attached (its main file among them), the first that refuses the
// write lock to a connection of its own, leaving out the files the connection itself holds (a
// write under way, a file kept in exclusive mode). The main file when there is only that or none
// refuses (a reader that keeps a commit from finishing takes no write lock).
QString heldFile(sqlite3* handle);

} // namespace zv::db::detail
