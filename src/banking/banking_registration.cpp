#include "banking/banking_registration.h"

#include "app/window_registry.h"
#include "banking/Gutschrift.h"
#include "banking/master_ueberweisung.h"
#include "banking/zahlung_mahnung_befehle.h"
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
    registerWindow(QStringLiteral("mnuVendrakEingang"), &zahlung::oeffneZahlungseingaenge);
    registerWindow(QStringLiteral("mnuVendrakMahnung"), &zahlung::oeffneMahnungen);
    registerWindow(QStringLiteral("mnuVendrakVorein"), &zahlung::oeffneMahneinstellungen);
}

} // namespace zv
