#pragma once

#include "reports/report_context.h"

namespace zv::db
{
class Database;
}
namespace zv::kasse
{
class Kassenbuchjahr;
}

namespace zv
{

// What a report of the cash book reads of the program's state: the period, place and mode the
// evaluation left, the firm's banks, currency and data from `firma`, the first booking from the
// open year `offen` (none: no booking), the program's error box.
ReportContext kassenKontext(const db::Database& firma, const kasse::Kassenbuchjahr* offen);

} // namespace zv
