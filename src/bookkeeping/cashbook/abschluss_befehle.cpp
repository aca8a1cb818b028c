#include "bookkeeping/cashbook/abschluss_befehle.h"

#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <utility>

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

void registriereAbschlussbefehle()
{
    const std::pair<const char*, Abschlussart> befehle[] = {
        {"mnuDateiAbschreibung", Abschlussart::Abschreibungen},
        {"mnuDateiPrivat", Abschlussart::Privatanteile},
        {"mnuDateiNichtAb", Abschlussart::NichtAbziehbar}};
    for (const auto& befehl : befehle) {
        const Abschlussart art = befehl.second;
        registriereKassenbefehl(QString::fromLatin1(befehl.first), [art](Kassenbuchlage& lage) {
            return bucheJahresabschluss(art, lage.jahr, lage.firmenDB, lage.fenster) ? Nachher::Neuaufbau
                                                                                     : Nachher::Nichts;
        });
    }
}

} // namespace zv::kasse
