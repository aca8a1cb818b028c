#include "masterdata/form/tastenhilfe.h"

#include "app/dialogs/Tastatur.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{

void zeigeTastenhilfe(QWidget* parent, const ui::KeyboardHelp& hilfe)
{
    ui::runTrapped([&] {
        Tastatur fenster({.titel = hilfe.title,
                          .zeilen = hilfe.lines,
                          .ueberschrift = hilfe.heading,
                          .lueckenNach = hilfe.gapsAfter},
                         parent);
        fenster.setObjectName(hilfe.objectName);
        ui::execModal(fenster);
    });
}

} // namespace zv
