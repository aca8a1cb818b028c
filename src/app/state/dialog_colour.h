#pragma once

#include <QColor>

class QWidget;

// The colour of the dialog windows, Farbe_Dialog, which most dialogs paint their background with
// when they load.
namespace zv
{

// RGB(Farbe_Dialog_R, _G, _B).
QColor dialogFarbe();

// Gives a dialog's background the dialog colour.
void setzeDialogFarbe(QWidget* dialog);

} // namespace zv
