#pragma once

#include "masterdata/kinds/jet_criteria.h"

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

// The row of the filter editor that keeps a condition from being built: the first row needs a
// field, an operator and a value; the second row, once it has a field, an operator and a value
// too. 0 when the rows are complete, else the row counted from 1.
int unvollstaendigeFilterzeile(const KriteriumZeile& erste, const KriteriumZeile& zweite);

} // namespace zv
