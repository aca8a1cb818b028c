#pragma once

#include <QString>
#include <vector>

namespace zv
{

namespace db
{
class Database;
}

// A saved filter of a kind's filter table: its description, the condition as Jet text and its
// number (Beschreibung, Filter_Str, Ident_Nr).
struct GespeicherterFilter {
    QString beschreibung;
    QString bedingung;
    qint64 nummer = 0;
};

// The saved filters of a filter table, in the order they were stored.
std::vector<GespeicherterFilter> leseFilter(db::Database& db, const QString& tabelle);

// Stores a filter under the smallest positive Ident_Nr that no row uses; returns the number.
qint64 speichereFilter(db::Database& db, const QString& tabelle, const QString& beschreibung,
                       const QString& bedingung);

// Deletes the filter stored under `nummer`.
void loescheFilter(db::Database& db, const QString& tabelle, qint64 nummer);

} // namespace zv
