#include "schema/file_under_construction.h"

#include "platform/db/core/db_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace zv::schema
{
namespace
{

// The side files SQLite keeps beside a database while it writes.
constexpr const char* SideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// Makes a rename in `folder` survive a power loss (the rename itself is atomic already).
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

QString FileUnderConstruction::buildingPathOf(const QString& target)
{
    const QFileInfo info(target);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".tmp"));
}

FileUnderConstruction::FileUnderConstruction(QString target)
    : target_(std::move(target)), building_(buildingPathOf(target_))
{
    if (QFileInfo::exists(target_))
        throw zv::db::jetError(zv::db::err::DatabaseExists, target_);
    switch (lock_.take(building_ + QStringLiteral(".lock"))) {
    case CreationLock::Result::Taken:
        break;
    case CreationLock::Result::HeldByRunningProgram:
        throw zv::db::DbError(zv::db::err::General,
                              QStringLiteral("Die Datei wird gerade von einem anderen Programm angelegt: ") +
                                  target_);
    case CreationLock::Result::CannotWrite:
        throw zv::db::DbError(zv::db::err::General,
                              QStringLiteral("In den Ordner kann nicht geschrieben werden: ") + target_);
    }
    removeBuildingFiles(building_); // left by a creation that was killed
}

FileUnderConstruction::~FileUnderConstruction()
{
    if (!placed_)
        removeBuildingFiles(building_);
}

bool FileUnderConstruction::removeAbandoned(const QString& building)
{
    CreationLock lock; // its file goes when it is let go
    if (lock.take(building + QStringLiteral(".lock")) != CreationLock::Result::Taken)
        return false;
    removeBuildingFiles(building);
    return true;
}

void FileUnderConstruction::removeBuildingFiles(const QString& building)
{
    QFile::remove(building);
    for (const char* suffix : SideFileSuffixes)
        QFile::remove(building + QLatin1String(suffix));
}

void FileUnderConstruction::putInPlace()
{
    QFile building(building_);
    if (!building.rename(target_)) {
        if (QFileInfo::exists(target_))
            throw zv::db::jetError(zv::db::err::DatabaseExists, target_);
        throw zv::db::DbError(zv::db::err::General, building.errorString() + QStringLiteral(": ") + target_);
    }
    placed_ = true;
    syncFolder(QFileInfo(target_).absolutePath());
}

} // namespace zv::schema
