#include "bookkeeping/abschluss_befehle.h"

#include "bookkeeping/KassenAuswahl.h"
#include "bookkeeping/kassenbuchjahr.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

namespace zv::kasse
{

bool bucheJahresabschluss(Abschlussart art, Kassenbuchjahr& jahr, db::Database& firma, QWidget* fenster,
                          const QDate& heute)
{
    const Abschlussdialog dialog{
        .frage =
            [](const QString& frage, bool neinVorgabe) {
                return ui::showMessage(
                           {.text = frage,
                            .icon = ui::MessageIcon::Question,
                            .buttons = ui::MessageButtons::YesNo,
                            .defaultButton = neinVorgabe ? ui::MessageButton::No : ui::MessageButton::Yes}) ==
                       ui::MessageButton::Yes;
            },
        .ortWaehlen = [fenster]() -> std::optional<int> {
            const std::optional<Auswahlergebnis> wahl =
                waehleZeitraum(auswahlanfrage(Auswahldialog::AuswForm1), fenster);
            if (!wahl)
                return std::nullopt;
            return wahl->kasseBank;
        },
        .melde =
            [](const QString& text) {
                ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
            },
    };
    bool gebucht = false;
    ui::runTrapped([&] {
        gebucht = Abschlussbuchungen(art, jahr.datenbank(), firma, jahr.jahr(), heute, dialog).gebucht;
    });
    return gebucht;
}

} // namespace zv::kasse
