#include "masterdata/kinds/fenster_oeffnen.h"

#include "app/state/firm_session.h"
#include "app/state/window_registry.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv
{

void oeffneFenster(const QString& fenster, QWidget* eltern, const QString& fehltText)
{
    ui::runTrapped([&] {
        if (!openWindow(fenster, eltern) && !fehltText.isEmpty()) {
            ui::showMessage({.text = fehltText, .icon = ui::MessageIcon::Information});
        }
    });
}

void oeffneFensterMitFirma(const QString& fenster, QWidget* eltern, const QString& fehltText)
{
    if (requireFirm()) {
        oeffneFenster(fenster, eltern, fehltText);
    }
}

} // namespace zv
