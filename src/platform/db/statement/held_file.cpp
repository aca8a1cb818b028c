#include "platform/db/statement/held_file.h"

#include <QByteArray>
#include <QList>
#include <sqlite3.h>

namespace zv::db::detail
{
namespace
{

struct Schema {
    QByteArray name;
    QByteArray file;
};

// The connection's files by their schema names, the main file first; none for a file in memory.
QList<Schema> attachedFiles(sqlite3* handle)
{
    QList<Schema> files;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA database_list", -1, &list, nullptr) != SQLITE_OK)
        return files;
    while (sqlite3_step(list) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        const char* file = name ? sqlite3_db_filename(handle, name) : nullptr;
        if (file && *file)
            files.push_back({QByteArray(name), QByteArray(file)});
    }
    sqlite3_finalize(list);
    return files;
}

// The connection keeps its lock on the file itself: a write of its own under way, or the file kept
// in exclusive mode, whose lock stays with the connection until it closes the file.
bool heldByTheConnection(sqlite3* handle, const Schema& schema)
{
    if (sqlite3_txn_state(handle, schema.name.constData()) == SQLITE_TXN_WRITE)
        return true;
    const QByteArray pragma = "PRAGMA \"" + QByteArray(schema.name).replace('"', "\"\"") + "\".locking_mode";
    sqlite3_stmt* mode = nullptr;
    bool exclusive = false;
    if (sqlite3_prepare_v2(handle, pragma.constData(), -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
        exclusive = text && sqlite3_stricmp(text, "exclusive") == 0;
    }
    sqlite3_finalize(mode);
    return exclusive;
}

// Another connection holds the write lock on the file: a connection of its own, which does not
// wait, is refused it.
bool refusesTheWriteLock(const QByteArray& file)
{
    sqlite3* probe = nullptr;
    if (sqlite3_open_v2(file.constData(), &probe, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(probe);
        return false;
    }
    sqlite3_busy_timeout(probe, 0);
    const int rc = sqlite3_exec(probe, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(probe);
    return (rc & 0xFF) == SQLITE_BUSY;
}

} // namespace

QString heldFile(sqlite3* handle)
{
    const char* main = sqlite3_db_filename(handle, "main");
    const QString mainFile = main ? QString::fromUtf8(main) : QString();
    const QList<Schema> files = attachedFiles(handle);
    if (files.size() < 2)
        return mainFile;
    for (const Schema& schema : files) {
        if (!heldByTheConnection(handle, schema) && refusesTheWriteLock(schema.file))
            return QString::fromUtf8(schema.file);
    }
    return mainFile;
}

} // namespace zv::db::detail
