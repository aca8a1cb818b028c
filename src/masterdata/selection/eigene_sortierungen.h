#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zv
{

namespace db
{
class Database;
}

// An own sort order of a kind's sort table: its description and the five sort fields
// (Beschreibung, Name1..Name5; an unused field is empty).
struct EigeneSortierung {
    QString beschreibung;
    QStringList felder;
};

// The own sort orders of a sort table, in the order they were stored.
std::vector<EigeneSortierung> leseSortierungen(db::Database& db, const QString& tabelle);

// The five sort fields of the first sort order stored under `beschreibung` (compared as the table
// compares: without regard to case); nothing when there is none.
std::optional<QStringList> sortierfelder(db::Database& db, const QString& tabelle,
                                         const QString& beschreibung);

} // namespace zv
