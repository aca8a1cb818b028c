#pragma once

#include "platform/db/core/table_def.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace zv::db
{

// A column that a Jet text may name: its real name in the table and its type.
struct ColumnRef {
    QString name;
    FieldType type = FieldType::Text;
};
// Resolves a field name of a Jet text (case-insensitive), or nothing when the table has no such field.
using ColumnLookup = std::function<std::optional<ColumnRef>(const QString& name)>;

// SQLite SQL with its bound parameters, to be placed in a WHERE or ORDER BY clause.
struct SqlFragment {
    QString sql;
    QVariantList params;
};

// Turns a Jet condition ("[Ort] Like 'M*' And Year([LBestellung]) = 2024") into SQLite SQL
// with bound parameters. Field names are checked through `columns`; anything not understood
// is DbError 3075 carrying the original text. An empty condition gives an empty fragment.
SqlFragment translateJetCondition(const QString& condition, const ColumnLookup& columns);

// The alternatives of a Jet condition joined by Or at its top ("A Or B Or (C And D)"), each
// translated as translateJetCondition does: a row meets the condition when it meets one of them.
// A condition without an Or at its top gives one alternative, an empty condition none.
std::vector<SqlFragment> translateJetAlternatives(const QString& condition, const ColumnLookup& columns);

// A condition translated once for a record set that reads its rows in windows: the whole, as
// translateJetCondition gives it, and the alternatives as translateJetAlternatives gives them when
// two or more are joined by Or at its top (else none).
struct TranslatedFilter {
    SqlFragment whole;
    std::vector<SqlFragment> alternatives;
};
TranslatedFilter translateJetFilter(const QString& condition, const ColumnLookup& columns);

// Turns a Jet sort text ("[Name_Firma],[Vorname]", "Ort DESC", "-Feld") into an ORDER BY list.
SqlFragment translateJetSort(const QString& sort, const ColumnLookup& columns);

// One key of an ORDER BY list: its SQL (without ASC/DESC) and its direction.
struct SortTerm {
    QString sql;
    bool descending = false;
};
// The keys of a Jet sort text one by one (3075 as translateJetSort).
std::vector<SortTerm> translateJetSortTerms(const QString& sort, const ColumnLookup& columns);
// The ORDER BY list of those keys, as translateJetSort gives it.
QString sortSql(const std::vector<SortTerm>& terms);

// Registers the SQL functions that translated conditions call (Like, Val, ...) on a connection.
void registerJetFunctions(sqlite3* handle);

} // namespace zv::db
