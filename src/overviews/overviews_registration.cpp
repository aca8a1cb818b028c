#include "overviews/overviews_registration.h"

#include "app/window_registry.h"
#include "overviews/beleg_ueberblick_oeffnen.h"

namespace zv
{

void registerOverviewWindows()
{
    registerWindow(QStringLiteral("mnuVendrakView1"), &ueberblick::oeffneRechnungen);
    registerWindow(QStringLiteral("mnuVendrakView"), &ueberblick::oeffneAngebote);
    registerWindow(QStringLiteral("mnuVendrakSammelView"), &ueberblick::oeffneSammelrechnungen);
    // The customer window's new documents offer the print dialog after their save.
    registerWindow(QStringLiteral("Formausw3"), &ueberblick::oeffneDruckNachSpeichern);
}

} // namespace zv
