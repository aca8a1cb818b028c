#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "letters/editor/BriefForm.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QPointer>

namespace zv::briefe
{

void registerLetterWindows()
{
    // The letters to any customer: one window beside the main window, in front of it; chosen again,
    // the window already open comes to the front.
    registerWindow(
        QStringLiteral("mnuWorkBriefe1"),
        [](QWidget* parent) {
            static QPointer<BriefForm> offen;
            if (offen) {
                bringToFront(offen);
                return;
            }
            ui::runTrapped([parent] {
                auto* fenster = new BriefForm(Briefauftrag{1, {}, {}}, parent);
                fenster->setAttribute(Qt::WA_DeleteOnClose);
                offen = fenster;
                fenster->show();
            });
        },
        WindowNeeds::Firm);
    // A letter layout for the customer of a document, from the document's form choice.
    registerWindow(
        QStringLiteral("BriefForm"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                const GlobalState& g = G();
                BriefForm fenster(Briefauftrag{3, g.Akt_Kundennummer, g.Brief_Datei}, parent);
                ui::execModal(fenster);
            });
        },
        WindowNeeds::Firm);
}

} // namespace zv::briefe
