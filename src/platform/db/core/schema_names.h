#pragma once

#include "platform/db/core/table_def.h"

#include <QString>
#include <optional>

namespace zv::db::detail
{

// Column declarations that keep SQLite's affinity right and say the original type:
// INT16, INT32, DOUBLE, DATETIME, TEXT(n), MEMOTEXT.
QString declaredType(const FieldDef& field);
// A declared type read back; other declarations map by SQLite's affinity rules.
FieldDef fieldOfDeclared(const QString& name, const QString& declared);
int textSize(const FieldDef& field); // 1..255, 255 when none is set

// Names that DDL accepts: letters (with umlauts and other Latin letters), digits and underscore.
bool isValidName(const QString& name);
// The name in double quotes; 3125 when it is not a valid name.
QString checkedName(const QString& name);

// SQLite's index names: the schema's own are "<table>__<original>", extra ones "zvx_<table>__<original>".
QString schemaIndexName(const QString& table, const QString& original);
QString extraIndexName(const QString& table, const QString& original);
struct ParsedIndexName {
    QString original;
    bool extra = false;
};
std::optional<ParsedIndexName> parseIndexName(const QString& table, const QString& sqliteName);

bool sameName(const QString& a, const QString& b); // names match without regard to case

} // namespace zv::db::detail
