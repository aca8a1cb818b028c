#pragma once

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/table_def.h"
#include "platform/db/recordset/key_window_reader.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/db/statement/statement_pool.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;

namespace zv::db::detail
{

// One field of a record set and the column of the stored table that holds it.
struct SourceColumn {
    QString name;   // the record set's field name
    QString column; // the column in `table`
    FieldType type = FieldType::Text;
    int size = 0;
};

// The fields' names as a record set reads and looks them up, worked out once for its columns.
struct ColumnNames {
    QStringList quoted; // the stored columns, quoted for SQL
    // Field positions by name as the columns spell them and by the name case-folded; a name given
    // twice keeps its first column.
    QHash<QString, int> byName;
    QHash<QString, int> byFoldedName;

    static std::shared_ptr<const ColumnNames> of(const std::vector<SourceColumn>& columns);
};

// Where a record set's rows live: one stored table (or a temporary copy of a query's rows),
// addressed by row id, and the SQL that reads its ordered row ids.
struct RecordSource {
    QString tableSql; // quoted, ready for SQL: "Kunden_Tabelle" or temp."zv_snapshot_3"
    std::vector<SourceColumn> columns;
    QString keySql; // first column: the row ids in record-set order
    QVariantList keyParams;
    // The same rows and order for reading the keys in windows (none: keySql only).
    std::optional<KeyOrder> order;
    bool readOnly = false;
    QString dropOnClose; // SQL run when the record set goes (a snapshot's temporary table)
    // Reads every field of one row by its id, in the order of `columns`, where the source compiled
    // it already (handed on to the record set's row reader).
    std::shared_ptr<Statement> rowStatement{};
    // Where the record set's statements come from (none: compiled for it alone).
    std::shared_ptr<StatementPool> statements{};
    // The names of `columns` where worked out already (none: the record set works them out).
    std::shared_ptr<const ColumnNames> names{};

    // Resolves Jet field names against the stored columns (for Find), while the source lives.
    ColumnLookup storedColumns() const;
};

// What an opening of a record set over a table works out from the schema and from its filter and
// sort texts, kept by the connection for the next opening of the same rows (StatementPool::keptPlan).
struct OpeningPlan {
    QString table;       // as the file spells it
    RecordSource source; // without statements
};

} // namespace zv::db::detail
