#pragma once

#include "platform/foreign/foreign_table.h"

#include <memory>

namespace zv::foreign
{

// How a source is reached: a database file (Jet or SQLite, told apart by its content), a folder
// of dBase/FoxPro tables or of Paradox tables, or an Excel workbook.
enum class SourceKind { Database, DbaseFolder, ParadoxFolder, Excel };

// Opens the source at `path`: the file for Database and Excel; for the folder kinds the folder or
// any file in it. Errors: 3024 nothing there, 3343 a database file that is neither Jet nor
// SQLite, 3274 a workbook that can not be read.
std::unique_ptr<ForeignSource> openForeignSource(SourceKind kind, const QString& path);

} // namespace zv::foreign
