#pragma once

#include <QString>
#include <QStringList>

namespace zv::db::detail
{

// Whether SQLite takes `condition` (SQL of a translated condition over `columns`) in the
// statements the record sets build around it; SQLite refuses SQL nested too deeply for its
// parser or its expression trees.
bool sqliteAcceptsCondition(const QString& condition, const QStringList& columns);

} // namespace zv::db::detail
