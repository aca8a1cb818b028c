#include "program/alle_fenster.h"

#include "banking/banking_registration.h"
#include "bookkeeping/bookkeeping_registration.h"
#include "bookkeeping/accounts/konten_registration.h"
#include "documents/documents_registration.h"
#include "exchange/import_commands.h"
#include "exchange/migration/ImpDaten.h"
#include "letters/editor/BriefForm.h"
#include "mail/mail_registration.h"
#include "masterdata/masterdata_registration.h"
#include "overviews/overviews_registration.h"
#include "printing/document_print_registration.h"
#include "printing/lft_druck_registration.h"
#include "purchasing/purchasing_registration.h"
#include "reports/bookkeeping/bookkeeping_reports_registration.h"
#include "reports/charts/chart_registration.h"
#include "reports/lists/list_reports_registration.h"
#include "settings/settings_windows.h"

namespace zv
{

void registriereAlleFenster()
{
    registerSettingsWindows();
    registerMasterdataWindows();
    registerDocumentWindows();
    registerPurchasingWindows();
    registerBookkeepingWindows();
    registerSupplierPrintWindows();
    registerDocumentPrintWindows();
    registerBankingWindows();
    registerMailWindows();
    registerOverviewWindows();
    registerAccountWindows();
    registerBookkeepingReports();
    registerListReports();
    registerChartWindows();
    exchange::registerExchangeWindows();
    exchange::registerMigration();
    briefe::registerLetterWindows();
}

} // namespace zv
