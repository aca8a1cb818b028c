#include "settings/settings_windows.h"

#include "app/state/window_registry.h"
#include "platform/ui/messages/modal_dialog.h"
#include "settings/BausteinAusw.h"
#include "settings/BausteineInp.h"
#include "settings/FaktInp.h"
#include "settings/FarbeInp.h"
#include "settings/FirmaInp.h"
#include "settings/NachkommaInp.h"
#include "settings/RabattAusw.h"
#include "settings/ReNrInp.h"
#include "settings/UstGruppe.h"
#include "settings/UstInp.h"
#include "settings/VKosten.h"
#include "settings/WerbungInp.h"
#include "settings/payment_editors.h"
#include "settings/shipping_editors.h"

namespace zv
{
namespace
{

template <typename Window> void zeigeModal(QWidget* parent)
{
    try {
        Window window(parent);
        ui::execModal(window);
    } catch (...) {
    }
}

template <typename Window> void eintragen(const char* name)
{
    registerWindow(QString::fromLatin1(name), &zeigeModal<Window>);
}

} // namespace

void registerSettingsWindows()
{
    eintragen<FirmaInp>("mnuStammFirma");
    eintragen<Lieferbed>("mnuStammLiefer");
    eintragen<Versandart>("mnuStammVersandart");
    eintragen<WerbungInp>("mnuStammWerbung");
    eintragen<Zahlungsbed>("mnuVendrakZahlart");
    eintragen<Zahlungsweg>("mnuVendrakZahlweg");
    eintragen<UstInp>("mnuWorkUmsatz");
    eintragen<VKosten>("mnuVendrakKosten");
    eintragen<BausteineInp>("mnuStammTextbausteine");
    eintragen<ReNrInp>("mnuStammReNummer");
    eintragen<FarbeInp>("mnuSonstFarbe");
    eintragen<UstGruppe>("mnuStammUstGruppe");
    eintragen<NachkommaInp>("mnuStammNachkomma");
    eintragen<FaktInp>("FaktInp");
    eintragen<FirmaInp>("FirmaInp");
    eintragen<RabattAusw>("RabattAusw");
    eintragen<BausteinAusw>("BausteinAusw");
}

} // namespace zv
