#pragma once

#include <QString>
#include <QStringList>

// The super-journals SQLite leaves beside a database when a commit over several files (a file with
// another attached) was stopped after its journals were done with but before the super-journal was
// removed: "<main file>-mj" and nine hexadecimal digits, holding the names of the journals of the
// commit. SQLite removes a super-journal only while it rolls back a journal that names it, so such a
// file stays for good.
namespace zv::db
{

// Removes each super-journal in `folder` that provably belongs to no commit: none of the journals
// beside it and none of the journals it lists names it at its end (SQLite's record of the
// super-journal a journal belongs to), and no program holds the write lock on any database it lists
// (a commit under way). An empty one (SQLite had not yet written its list) goes on the same proof,
// with the database it is named after and every database with a journal beside it in place of its
// list. A file that is not plainly one (its name, its size, its list of journals) stays. Journals themselves
// are never touched: a journal to roll back is SQLite's. The files removed, by their paths.
QStringList removeAbandonedSuperJournals(const QString& folder);

} // namespace zv::db
