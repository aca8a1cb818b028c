#include "reports/lists/list_reports_registration.h"

namespace zv
{

void registerListReports() {}

} // namespace zv
