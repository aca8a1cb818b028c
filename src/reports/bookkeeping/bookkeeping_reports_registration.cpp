#include "reports/bookkeeping/bookkeeping_reports_registration.h"

#include "reports/bookkeeping/buchungslisten.h"

namespace zv
{

void registerBookkeepingReports()
{
    registriereBuchungslisten();
}

} // namespace zv
