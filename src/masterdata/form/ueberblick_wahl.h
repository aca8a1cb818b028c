#pragma once

#include "app/state/global_state.h"
#include "platform/ui/messages/modal_dialog.h"

class QWidget;

namespace zv
{

// Shows the overview of a kind of master data over `parent`; true when the user chose a row there
// (its key is then in Auswahl_Nummer).
template <class Ueberblick> bool ueberblickGewaehlt(QWidget* parent)
{
    G().Dialog_Ergebnis = 0;
    {
        Ueberblick ueberblick(parent);
        ui::execModal(ueberblick);
    }
    return G().Dialog_Ergebnis == 1;
}

} // namespace zv
