#pragma once

#include "platform/foreign/foreign_table.h"

namespace zv::foreign
{

// A Paradox 3 to 5 table (.db) with its memo file (.mb), read through pxlib. Texts are read in the
// code page the table's header names.
std::unique_ptr<ForeignTable> openParadoxTable(const QString& path); // 3274 when pxlib can not read it

} // namespace zv::foreign
