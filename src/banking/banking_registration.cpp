#include "banking/banking_registration.h"

#include "app/state/window_registry.h"
#include "banking/banks/BanknameInp.h"
#include "banking/banks/StammInp.h"
#include "banking/dunning/zahlung_mahnung_befehle.h"
#include "banking/sepa/DTAAdrInp.h"
#include "banking/transfers/Gutschrift.h"
#include "banking/transfers/master_ueberweisung.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "platform/ui/messages/modal_dialog.h"

#include <memory>

namespace zv
{

void registerBankingWindows()
{
    registerWindow(QStringLiteral("mnuWorkGut"), [](QWidget* parent) {
        gutschrift::Gutschrift fenster(parent);
        ui::execModal(fenster);
    });
    registerWindow(
        QStringLiteral("mnuWorkBank"),
        [](QWidget* parent) {
            banking::BanknameInp fenster(parent);
            ui::execModal(fenster);
        },
        WindowNeeds::Firm);
    const auto liste = [](auto oeffne) {
        return [oeffne](QWidget* parent) {
            auto fenster = oeffne(parent);
            ui::execModal(*fenster);
        };
    };
    registerWindow(QStringLiteral("mnuWorkEmpfaenger"),
                   liste([](QWidget* p) { return std::make_unique<banking::Stamm1Inp>(p); }),
                   WindowNeeds::Firm);
    registerWindow(QStringLiteral("mnuWorkVendrakgeber"),
                   liste([](QWidget* p) { return std::make_unique<banking::Stamm2Inp>(p); }),
                   WindowNeeds::Firm);
    registerWindow(QStringLiteral("mnuWorkBankverb"),
                   liste([](QWidget* p) { return std::make_unique<banking::Stamm3Inp>(p); }),
                   WindowNeeds::Firm);
    registerWindow(QStringLiteral("mnuVendrakDTA"), &banking::oeffneZahlungsliste, WindowNeeds::Firm);
    registerWindow(QStringLiteral("mnuDateiMaster1"), &gutschrift::waehleMaster);
    registerWindow(QStringLiteral("Print_Überweisung"), &gutschrift::druckeMasterFuerHauptfensterkunden);
    // The cash book's transfer form of the booking shown: it needs the firm, not the year.
    kasse::registriereKassenbefehl(
        QStringLiteral("GutschriftKey"),
        [](kasse::Kassenbuchlage& lage) {
            gutschrift::druckeMasterFuerBuchung(lage);
            return kasse::Nachher::Nichts;
        },
        kasse::Kassenbedarf::FirmaOhneJahr);
    registerWindow(QStringLiteral("mnuVendrakEingang"), &zahlung::oeffneZahlungseingaenge);
    registerWindow(QStringLiteral("mnuVendrakMahnung"), &zahlung::oeffneMahnungen);
    registerWindow(QStringLiteral("mnuVendrakVorein"), &zahlung::oeffneMahneinstellungen);
}

} // namespace zv
