#pragma once

#include "platform/db/core/db_error.h"

#include <QString>
#include <optional>

namespace zv::db::detail
{

// The error for an SQLite result that the file system caused (another program holds the file,
// the file or its folder is read-only, the disk is full), in the user's words and with the file's
// name; nothing for other results. `extendedCode` is SQLite's extended result code.
std::optional<DbError> fileError(int extendedCode, const QString& file);

} // namespace zv::db::detail
