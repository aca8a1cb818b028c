#include "settings/settings_windows.h"

#include "app/global_state.h"
#include "app/window_registry.h"
#include "platform/ui/message_box.h"
#include "settings/BausteineInp.h"
#include "settings/FaktInp.h"
#include "settings/FarbeInp.h"
#include "settings/FirmaInp.h"
#include "settings/NachkommaInp.h"
#include "settings/ReNrInp.h"
#include "settings/UstGruppe.h"
#include "settings/UstInp.h"
#include "settings/VKosten.h"
#include "settings/WerbungInp.h"
#include "settings/advertising.h"
#include "settings/decimal_places.h"
#include "settings/payment_editors.h"
#include "settings/settings_context.h"
#include "settings/shipping_editors.h"
#include "settings/vat_rates.h"

namespace zv
{
namespace
{

// Shows the window modally and gives the focus back to its opener; errors are ignored.
template <typename Window> void zeigeModal(QWidget* parent)
{
    try {
        Window window(parent);
        window.exec();
    } catch (...) {
    }
    if (parent)
        parent->activateWindow();
}

template <typename Window> WindowOpener mitDatenbank(void (*danach)() = nullptr)
{
    return [danach](QWidget* parent) {
        if (!datenbankGeladen())
            return;
        zeigeModal<Window>(parent);
        if (danach)
            danach();
    };
}

void farbenOeffnen(QWidget* parent)
{
    bool gespeichert = false;
    try {
        FarbeInp window(parent);
        window.exec();
        gespeichert = window.gespeichert();
    } catch (...) {
    }
    if (gespeichert && parent) {
        // The main window's background takes the new main-window colour at once.
        QWidget* hauptfenster = parent->window();
        QPalette palette = hauptfenster->palette();
        palette.setColor(QPalette::Window, QColor(G().Farbe_Hauptfenster_R, G().Farbe_Hauptfenster_G,
                                                  G().Farbe_Hauptfenster_B));
        hauptfenster->setPalette(palette);
        hauptfenster->setAutoFillBackground(true);
    }
}

} // namespace

bool datenbankGeladen()
{
    if (G().DB_Offen && G().FirmenDB && G().FirmenDB->isOpen())
        return true;
    ui::information(QStringLiteral("Noch keine Datenbank geladen"));
    return false;
}

void Steuersaetze_neu_laden()
{
    try {
        Lade_Steuersaetze(firmenDatenbank(), G().Steuersaetze);
    } catch (...) {
    }
}

void Werbetext_neu_laden()
{
    G().Akt_Werbetext.clear();
    try {
        G().Akt_Werbetext = ladeWerbetext(firmenDatenbank());
    } catch (...) {
    }
}

void Zahlenformate_neu_laden()
{
    try {
        Lade_Zahlenformate(firmenDatenbank());
    } catch (...) {
    }
}

void registerSettingsWindows()
{
    registerWindow(QStringLiteral("mnuStammFirma"), mitDatenbank<FirmaInp>());
    registerWindow(QStringLiteral("mnuStammLiefer"), mitDatenbank<Lieferbed>());
    registerWindow(QStringLiteral("mnuStammVersandart"), mitDatenbank<Versandart>());
    registerWindow(QStringLiteral("mnuStammWerbung"), mitDatenbank<WerbungInp>(&Werbetext_neu_laden));
    registerWindow(QStringLiteral("mnuVendrakZahlart"), mitDatenbank<Zahlungsbed>());
    registerWindow(QStringLiteral("mnuVendrakZahlweg"), mitDatenbank<Zahlungsweg>());
    registerWindow(QStringLiteral("mnuWorkUmsatz"), mitDatenbank<UstInp>(&Steuersaetze_neu_laden));
    registerWindow(QStringLiteral("mnuVendrakKosten"), mitDatenbank<VKosten>());
    registerWindow(QStringLiteral("mnuStammTextbausteine"), mitDatenbank<BausteineInp>());
    registerWindow(QStringLiteral("mnuStammReNummer"), mitDatenbank<ReNrInp>());
    registerWindow(QStringLiteral("mnuSonstFarbe"), &farbenOeffnen);
    registerWindow(QStringLiteral("mnuStammUstGruppe"), mitDatenbank<UstGruppe>());
    registerWindow(QStringLiteral("mnuStammNachkomma"), mitDatenbank<NachkommaInp>(&Zahlenformate_neu_laden));
    registerWindow(QStringLiteral("FaktInp"), [](QWidget* parent) { zeigeModal<FaktInp>(parent); });
    registerWindow(QStringLiteral("FirmaInp"), [](QWidget* parent) { zeigeModal<FirmaInp>(parent); });
}

} // namespace zv
