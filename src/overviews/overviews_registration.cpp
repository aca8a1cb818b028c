#include "overviews/overviews_registration.h"

#include "app/window_registry.h"
#include "overviews/View_LftBestellungen.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal_dialog.h"

namespace zv
{

void registerOverviewWindows()
{
    registerWindow(QStringLiteral("View_LftBestellungen"), [](QWidget* parent) {
        ui::runTrapped([parent] {
            View_LftBestellungen fenster(parent);
            ui::execModal(fenster);
        });
    });
}

} // namespace zv
