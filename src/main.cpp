// The program: registers the windows of the domain folders that the main window opens by menu
// item, then hands over to the start-up procedure.
#include "app/main_module.h"
#include "banking/banking_registration.h"
#include "bookkeeping/bookkeeping_registration.h"
#include "bookkeeping/konten_registration.h"
#include "documents/documents_registration.h"
#include "exchange/import_commands.h"
#include "exchange/migration/ImpDaten.h"
#include "letters/BriefForm.h"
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

int main(int argc, char** argv)
{
    zv::registerSettingsWindows();
    zv::registerMasterdataWindows();
    zv::registerDocumentWindows();
    zv::registerPurchasingWindows();
    zv::registerBookkeepingWindows();
    zv::registerSupplierPrintWindows();
    zv::registerDocumentPrintWindows();
    zv::registerBankingWindows();
    zv::registerMailWindows();
    zv::registerOverviewWindows();
    zv::registerAccountWindows();
    zv::registerBookkeepingReports();
    zv::registerListReports();
    zv::registerChartWindows();
    zv::exchange::registerExchangeWindows();
    zv::exchange::registerMigration();
    zv::briefe::registerLetterWindows();
    return zv::Main(argc, argv);
}
