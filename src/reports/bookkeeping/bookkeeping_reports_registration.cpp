#include "reports/bookkeeping/bookkeeping_reports_registration.h"

#include "reports/bookkeeping/auswertungsbefehle.h"
#include "reports/bookkeeping/buchungslisten.h"
#include "reports/bookkeeping/journalbefehle.h"
#include "reports/bookkeeping/ueberblick_befehle.h"

namespace zv
{

void registerBookkeepingReports()
{
    registriereAuswertungen();
    registriereUeberblicke();
    registriereBuchungslisten();
    registriereJournalbefehle();
}

} // namespace zv
