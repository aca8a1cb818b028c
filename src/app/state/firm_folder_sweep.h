#pragma once

#include <QString>
#include <QStringList>

// What killed programs leave in the folder of a firm file, removed at the next opening of a firm
// where it provably belongs to no program: SQLite's super-journals of a commit over the year and
// the firm file that no journal names any more (platform/db/database/super_journals.h), and the
// hidden building files of a new firm, business year or year file (".Name.mdb.tmp" with its
// "-journal" and its ".lock") whose creation lock nobody holds (schema/file_under_construction.h).
// Journals are left to SQLite, which rolls back the one it needs and ignores a finished one.
namespace zv
{

// Sweeps the folder of the firm file `firmendatei`; the super-journals removed and the building
// files removed with their side files and lock, by their paths.
QStringList raeumeFirmenordnerAuf(const QString& firmendatei);

} // namespace zv
