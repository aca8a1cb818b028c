#pragma once

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/editing/record_window.h"

namespace zv
{

// The record window of a kind of master data: the kind's table in `sort`, the program's edit flags
// (with the kind's search-mode flag, where it has one) and the kind's text for a key taken.
ui::RecordWindowSpec recordWindowSpec(const MasterDataKind& kind, const QString& sort,
                                      record::SessionRules rules, bool* searchMode = nullptr);

} // namespace zv
