#include "platform/db/database/super_journals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <optional>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

// A super-journal lists a few journal names; anything larger is not one.
constexpr qint64 kLargestSuperJournal = 64 * 1024;
const QByteArray kJournalSuffix = QByteArrayLiteral("-journal");
// The last eight bytes of a journal that names its super-journal, after the name, its length and
// its checksum (each four bytes, big-endian).
const QByteArray kJournalMagic = QByteArray::fromHex("d9d505f920a163d7");

const QRegularExpression& superJournalName()
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)-mj[0-9A-F]{6}9[0-9A-F]{2}$"));
    return pattern;
}

bool isSuperJournalName(const QString& name)
{
    return superJournalName().match(name).hasMatch();
}

// The database whose commit made the super-journal at `path`: SQLite names it after the main
// database of the committing connection, which that commit holds the write lock on.
QByteArray committingDatabase(const QString& path)
{
    const QFileInfo file(path);
    return QFile::encodeName(
        file.absoluteDir().filePath(superJournalName().match(file.fileName()).captured(1)));
}

// The journals a super-journal lists (each name ends in a zero byte), or none when the file is not
// plainly a super-journal. An empty one lists no journal: SQLite creates the file before it writes
// the names, so a program stopped in between leaves it empty.
std::optional<QList<QByteArray>> listedJournals(const QString& path)
{
    QFile file(path);
    if (file.size() > kLargestSuperJournal || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return QList<QByteArray>{};
    if (!content.endsWith('\0'))
        return std::nullopt;
    QList<QByteArray> journals = content.chopped(1).split('\0');
    for (const QByteArray& journal : journals) {
        if (!journal.endsWith(kJournalSuffix))
            return std::nullopt;
    }
    return journals;
}

// The name of the super-journal that the journal at `path` belongs to, as the journal records it
// at its end; empty when it names none.
QByteArray namedSuperJournal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16))
        return {};
    const QByteArray tail = file.read(16);
    if (tail.size() != 16 || tail.right(8) != kJournalMagic)
        return {};
    const quint32 length = qFromBigEndian<quint32>(tail.constData());
    if (length == 0 || length > kLargestSuperJournal || qint64(length) > file.size() - 16 ||
        !file.seek(file.size() - 16 - length))
        return {};
    return file.read(length);
}

// A program holds the write lock on the database (a commit may be under way): SQLite's own test of
// the file's lock, which also sees the connections of this program.
bool writeLockHeld(const QByteArray& database)
{
    sqlite3* probe = nullptr;
    if (sqlite3_open_v2(database.constData(), &probe, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(probe);
        return false; // no database, no commit
    }
    sqlite3_file* file = nullptr;
    int held = 0;
    if (sqlite3_file_control(probe, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xCheckReservedLock(file, &held) != SQLITE_OK)
        held = 1; // cannot tell: kept
    sqlite3_close(probe);
    return held != 0;
}

bool namesIt(const QString& journal, const QString& superJournal)
{
    const QByteArray named = namedSuperJournal(journal);
    return !named.isEmpty() &&
           QFileInfo(QFile::decodeName(named)).fileName() == QFileInfo(superJournal).fileName();
}

bool abandoned(const QString& superJournal, const QStringList& journalsBeside)
{
    const std::optional<QList<QByteArray>> listed = listedJournals(superJournal);
    if (!listed)
        return false;
    for (const QString& journal : journalsBeside) {
        if (namesIt(journal, superJournal))
            return false;
    }
    for (const QByteArray& journal : *listed) {
        if (namesIt(QFile::decodeName(journal), superJournal) ||
            writeLockHeld(journal.chopped(kJournalSuffix.size())))
            return false;
    }
    if (listed->isEmpty()) {
        // Which databases its commit writes is not written yet: the one it is named after, and each
        // database with a journal beside it, may be in that commit.
        if (writeLockHeld(committingDatabase(superJournal)))
            return false;
        for (const QString& journal : journalsBeside) {
            if (writeLockHeld(QFile::encodeName(journal.chopped(kJournalSuffix.size()))))
                return false;
        }
    }
    return true;
}

} // namespace

QStringList removeAbandonedSuperJournals(const QString& folder)
{
    const QDir dir(folder);
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    QStringList journals;
    for (const QFileInfo& journal : dir.entryInfoList({QStringLiteral("*-journal")}, files))
        journals << journal.absoluteFilePath();
    QStringList removed;
    for (const QFileInfo& candidate : dir.entryInfoList({QStringLiteral("*-mj*")}, files)) {
        const QString path = candidate.absoluteFilePath();
        if (isSuperJournalName(candidate.fileName()) && abandoned(path, journals) && QFile::remove(path))
            removed << path;
    }
    return removed;
}

} // namespace zv::db
