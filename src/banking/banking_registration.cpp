#include "banking/banking_registration.h"

#include "app/window_registry.h"
#include "banking/Gutschrift.h"
#include "banking/master_ueberweisung.h"
#include "platform/ui/modal_dialog.h"

namespace zv
{

void registerBankingWindows()
{
    registerWindow(QStringLiteral("mnuWorkGut"), [](QWidget* parent) {
        gutschrift::Gutschrift fenster(parent);
        ui::execModal(fenster);
    });
    registerWindow(QStringLiteral("mnuDateiMaster1"), &gutschrift::waehleMaster);
    registerWindow(QStringLiteral("Print_Überweisung"), &gutschrift::druckeMasterFuerHauptfensterkunden);
}

} // namespace zv
