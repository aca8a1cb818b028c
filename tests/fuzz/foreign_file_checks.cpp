/*
 * Puts the fuzzed bytes into files with fixed names, opens them as a foreign source, reads
 * everything it offers and removes the files again. The three public checks differ only in the
 * file names, the source kind and whether the folder or the file is opened. Because the names are
 * fixed, two checks of the same kind must not share a scratch folder at the same time.
 */
#include "foreign_file_checks.h"

#include "platform/db/core/db_error.h"
#include "platform/foreign/open_source.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace zv::fuzz
{

namespace
{

// A short write counts as failure too, so a reader is not judged on a cut-off copy of the input.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reads every value of every row of every table the source offers; the numbered errors of the
// readers are their answer to a damaged file, anything else is a fault.
QString readAll(foreign::SourceKind kind, const QString& path)
{
    try {
        const auto source = foreign::openForeignSource(kind, path);
        for (const foreign::ForeignTableInfo& info : source->tables()) {
            // A numbered error in one table ends only that table, and the loop goes on with the
            // next. Other standard exceptions pass through to the outer handler and become a
            // fault.
            try {
                const auto table = source->openTable(info.name);
                const int fields = static_cast<int>(table->fields().size());
                // The count is checked for its sign only. Reading follows next(), so a count that
                // does not match the rows neither shortens nor lengthens the loop.
                if (table->rowCount() < 0)
                    return QStringLiteral("negative row count in ") + info.name;
                while (table->next())
                    for (int i = 0; i < fields; ++i)
                        table->value(i);
            } catch (const db::DbError&) {
            }
        }
    } catch (const db::DbError&) {
    } catch (const std::exception& error) {
        return QStringLiteral("unexpected exception: ") + QString::fromLocal8Bit(error.what());
    }
    return {};
}

QString writeThenRead(const QString& folder, const QStringList& names, const QByteArray& bytes,
                      foreign::SourceKind kind, const QString& path)
{
    for (const QString& name : names)
        if (!writeFile(QDir(folder).filePath(name), bytes))
            return QStringLiteral("could not write the scratch file ") + name;
    // The source and its tables are local to readAll(), so they are gone before the files are
    // removed. The removal keeps a source that takes in a whole folder from meeting the previous
    // input's files.
    const QString fault = readAll(kind, path);
    for (const QString& name : names)
        QFile::remove(QDir(folder).filePath(name));
    return fault;
}

} // namespace

QString checkDbaseTable(const QByteArray& bytes, const QString& scratchFolder)
{
    // Here the folder itself is the source, and the table is found through its list;
    // checkJetDatabase() passes the path of the file instead.
    return writeThenRead(scratchFolder, {"t.dbf", "t.dbt", "t.fpt"}, bytes, foreign::SourceKind::DbaseFolder,
                         scratchFolder);
}

QString checkParadoxTable(const QByteArray& bytes, const QString& scratchFolder)
{
    return writeThenRead(scratchFolder, {"t.db", "t.mb"}, bytes, foreign::SourceKind::ParadoxFolder,
                         scratchFolder);
}

QString checkJetDatabase(const QByteArray& bytes, const QString& scratchFolder)
{
    return writeThenRead(scratchFolder, {"t.mdb"}, bytes, foreign::SourceKind::Database,
                         QDir(scratchFolder).filePath(QStringLiteral("t.mdb")));
}

} // namespace zv::fuzz
