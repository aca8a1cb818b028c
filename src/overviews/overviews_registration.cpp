#include "overviews/overviews_registration.h"

#include "app/state/window_registry.h"
#include "overviews/View_LftBestellungen.h"
#include "overviews/beleg_ueberblick_oeffnen.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{

void registerOverviewWindows()
{
    registerWindow(QStringLiteral("mnuVendrakView1"), &ueberblick::oeffneRechnungen);
    registerWindow(QStringLiteral("mnuVendrakView"), &ueberblick::oeffneAngebote);
    registerWindow(QStringLiteral("mnuVendrakSammelView"), &ueberblick::oeffneSammelrechnungen);
    // The customer window's new documents offer the print dialog after their save.
    registerWindow(QStringLiteral("Formausw3"), &ueberblick::oeffneDruckNachSpeichern);
    registerWindow(QStringLiteral("View_LftBestellungen"), [](QWidget* parent) {
        ui::runTrapped([parent] {
            View_LftBestellungen fenster(parent);
            ui::execModal(fenster);
        });
    });
}

} // namespace zv
