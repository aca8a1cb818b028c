#pragma once

#include "platform/db/condition/jet_ast.h"
#include "platform/db/condition/jet_condition.h"

#include <vector>

namespace zv::db
{

// Parses a Jet condition into a tree whose columns are checked through `columns`.
// Throws JetSyntaxError (jet_lexer.h) for anything it does not understand.
JetNodePtr parseJetCondition(const QString& condition, const ColumnLookup& columns);

// One key of a Jet sort text.
struct JetSortKey {
    ColumnRef column;
    bool descending = false;
};

// Parses "[A],[B] DESC", "A ASC, -B" into keys; throws JetSyntaxError.
std::vector<JetSortKey> parseJetSort(const QString& sort, const ColumnLookup& columns);

} // namespace zv::db
