#include "app/state/firm_folder_sweep.h"

#include "platform/db/database/super_journals.h"
#include "schema/file_under_construction.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace zv
{
namespace
{

// The building files in `folder` of the creations that were killed there, each by the name it is
// built under (".Name.mdb.tmp"), found by that file or by one of its side files or its lock.
QStringList buildingFiles(const QDir& folder)
{
    static const QString building = QStringLiteral(".mdb.tmp");
    QSet<QString> found;
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral(".*.mdb.tmp*")},
                                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = file.fileName();
        const qsizetype end = name.lastIndexOf(building);
        const QString rest = name.mid(end + building.size());
        if (end > 1 &&
            (rest.isEmpty() || rest == QLatin1String(".lock") || rest == QLatin1String("-journal") ||
             rest == QLatin1String("-wal") || rest == QLatin1String("-shm")))
            found.insert(folder.filePath(name.left(end + building.size())));
    }
    QStringList files = found.values();
    files.sort();
    return files;
}

} // namespace

QStringList raeumeFirmenordnerAuf(const QString& firmendatei)
{
    const QDir folder = QFileInfo(firmendatei).absoluteDir();
    QStringList removed = db::removeAbandonedSuperJournals(folder.path());
    for (const QString& building : buildingFiles(folder)) {
        if (schema::FileUnderConstruction::removeAbandoned(building))
            removed << building;
    }
    return removed;
}

} // namespace zv
