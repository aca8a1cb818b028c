/*
 * Registers the cash book's dialogs and closing commands, then the window behind "mnuKasse", which
 * is built anew on each call and shown modally only if its year opened.
 */
#include "bookkeeping/bookkeeping_registration.h"

#include "app/state/window_registry.h"
#include "bookkeeping/cashbook/KontoInp.h"
#include "bookkeeping/cashbook/abschluss_befehle.h"
#include "bookkeeping/cashbook/kassen_dialogbefehle.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QWidget>

namespace zv
{

void registerBookkeepingWindows()
{
    kasse::registriereKassendialoge();
    kasse::registriereAbschlussbefehle();
    registerWindow(
        QStringLiteral("mnuKasse"),
        [](QWidget* parent) {
            {
                // Shown only with its year: a refused or failed opening has said why.
                kasse::KontoInp fenster(parent);
                if (fenster.geoeffnet())
                    ui::execModal(fenster);
            }
            // Runs after the inner block has destroyed the window, also when it was never shown.
            if (parent)
                parent->activateWindow();
        },
        WindowNeeds::Firm);
}

} // namespace zv
