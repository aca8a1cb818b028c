#include "masterdata/tastenhilfe.h"

#include "app/Tastatur.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal_dialog.h"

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
