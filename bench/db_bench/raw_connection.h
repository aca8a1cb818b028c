#pragma once

#include <QString>

struct sqlite3;

namespace zv::bench
{

// A raw connection set up as the program sets up its own: without SQLite's mutexes, a rollback
// journal synced in full, the layer's page cache and temporary tables in memory.
sqlite3* openRawConnection(const QString& path);

// A writing transaction as the program's: begun with the larger page cache the layer takes while
// it writes, and the reading cache again after the commit.
void beginRawWriting(sqlite3* db);
void commitRawWriting(sqlite3* db);

} // namespace zv::bench
