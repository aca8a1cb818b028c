#include "app/state/dialog_colour.h"

#include "app/state/global_state.h"

#include <QPalette>
#include <QWidget>

namespace zv
{

QColor dialogFarbe()
{
    return QColor(G().Farbe_Dialog_R, G().Farbe_Dialog_G, G().Farbe_Dialog_B);
}

void setzeDialogFarbe(QWidget* dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, dialogFarbe());
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

} // namespace zv
