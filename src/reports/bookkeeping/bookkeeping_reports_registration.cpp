#include "reports/bookkeeping/bookkeeping_reports_registration.h"

#include "reports/bookkeeping/auswertungsbefehle.h"

namespace zv
{

void registerBookkeepingReports()
{
    registriereAuswertungen();
}

} // namespace zv
