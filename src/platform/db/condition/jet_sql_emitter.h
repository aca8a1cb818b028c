#pragma once

#include "platform/db/condition/jet_ast.h"
#include "platform/db/condition/jet_condition.h"
#include "platform/db/condition/jet_parser.h"

namespace zv::db
{

// Writes a parsed condition as SQLite SQL: columns double-quoted, every literal a bound
// parameter, text comparisons in the German collation. Throws JetSyntaxError where the
// condition cannot be carried out (a literal of the wrong type, date arithmetic).
SqlFragment emitJetCondition(const JetNode& root);

// Writes parsed sort keys as an ORDER BY list; text columns sort in the German collation.
SqlFragment emitJetSort(const std::vector<JetSortKey>& keys);
// The same keys one by one.
std::vector<SortTerm> emitJetSortTerms(const std::vector<JetSortKey>& keys);

} // namespace zv::db
