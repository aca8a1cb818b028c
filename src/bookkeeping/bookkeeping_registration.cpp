#include "bookkeeping/bookkeeping_registration.h"

#include "app/window_registry.h"
#include "bookkeeping/KontoInp.h"
#include "platform/ui/modal_dialog.h"

#include <QWidget>

namespace zv
{

void registerBookkeepingWindows()
{
    registerWindow(
        QStringLiteral("mnuKasse"),
        [](QWidget* parent) {
            {
                kasse::KontoInp fenster(parent);
                ui::execModal(fenster);
            }
            if (parent)
                parent->activateWindow();
        },
        WindowNeeds::Firm);
}

} // namespace zv
