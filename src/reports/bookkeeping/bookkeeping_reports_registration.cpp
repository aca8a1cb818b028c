#include "reports/bookkeeping/bookkeeping_reports_registration.h"

namespace zv
{

void registerBookkeepingReports() {}

} // namespace zv
