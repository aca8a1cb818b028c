/*
 * Supplies the two callbacks through which an import run talks to the user, one for notices and
 * one for exceptions. The first notice carries a yes/no question whether to leave out later ones
 * of its kind, with No as the default; the others show just an OK button.
 */
#include "exchange/import_run.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv::exchange
{

ImportDialogue importBoxes()
{
    return {.tell =
                [](const ImportNotice& notice, bool first) {
                    const ui::MessageIcon icon =
                        notice.warning ? ui::MessageIcon::Warning : ui::MessageIcon::Information;
                    if (!first) {
                        ui::showMessage(
                            {.text = notice.text, .icon = icon, .buttons = ui::MessageButtons::Ok});
                        // The run keeps only the answer to the first notice, so this value has no
                        // effect.
                        return false;
                    }
                    return ui::showMessage(
                               {.text = notice.text + QStringLiteral("\n\nWeitere Meldungen dieser Art bei "
                                                                     "diesem Import nicht mehr anzeigen?"),
                                .icon = icon,
                                .buttons = ui::MessageButtons::YesNo,
                                .defaultButton = ui::MessageButton::No}) == ui::MessageButton::Yes;
                },
            .failed = [](const std::exception& error) { Fehler_Anzeigen(error); }};
}

} // namespace zv::exchange
