/*
 * Turns a kind and a path into the matching reader. Database files are told apart by their first
 * bytes, the folder kinds are reduced to a folder and handed over with a file suffix and a
 * function that opens one table, and a workbook path goes on unchanged. The caller owns the
 * result.
 */
#include "platform/foreign/open_source.h"

#include "platform/db/core/db_error.h"
#include "platform/foreign/dbf_table.h"
#include "platform/foreign/excel_source.h"
#include "platform/foreign/foreign_error.h"
#include "platform/foreign/jet_source.h"
#include "platform/foreign/paradox_table.h"
#include "platform/foreign/sqlite_source.h"
#include "platform/foreign/table_folder_source.h"

#include <QFile>
#include <QFileInfo>

namespace zv::foreign
{

namespace
{

std::unique_ptr<ForeignSource> openDatabaseFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw db::jetError(db::err::FileNotFound, path);
    // A shorter file just gives fewer bytes. The handle is closed again before a source opens the
    // path for itself.
    const QByteArray start = file.read(64);
    file.close();
    if (looksLikeSqlite(start))
        return std::make_unique<SqliteSource>(path);
    if (looksLikeJet(start))
        return std::make_unique<JetSource>(path);
    throw unrecognizedDatabase(path);
}

// Accepts the folder or a file in it: /data/a.dbf and /data both give /data.
QString folderOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return info.absoluteFilePath();
    if (info.isFile())
        return info.absolutePath();
    throw db::jetError(db::err::FileNotFound, path);
}

} // namespace

std::unique_ptr<ForeignSource> openForeignSource(SourceKind kind, const QString& path)
{
    switch (kind) {
    case SourceKind::Database:
        return openDatabaseFile(path);
    case SourceKind::DbaseFolder:
        return std::make_unique<TableFolderSource>(
            folderOf(path), QStringLiteral("dbf"), [](const QString& table) {
                return std::unique_ptr<ForeignTable>(std::make_unique<DbfTable>(table));
            });
    case SourceKind::ParadoxFolder:
        return std::make_unique<TableFolderSource>(folderOf(path), QStringLiteral("db"), openParadoxTable);
    case SourceKind::Excel:
        return std::make_unique<ExcelSource>(path);
    }
    // Reached when the value of kind is none of the enumerators.
    throw unrecognizedDatabase(path);
}

} // namespace zv::foreign
