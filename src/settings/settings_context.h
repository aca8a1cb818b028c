#pragma once

#include "platform/db/database.h"
#include "platform/ui/record_editor.h"

#include <QColor>

class QWidget;

// What the settings windows take from the program's global state.
namespace zv
{

// The open firm database; error 3024 when none is open.
db::Database& firmenDatenbank();

// The program-wide edit flags and remembered position, for the record-editor shell.
ui::RecordEditState programmweiterEditZustand();

// The dialog colour RGB(Farbe_Dialog_R, _G, _B).
QColor dialogFarbe();

// Gives a dialog's background the dialog colour.
void setzeDialogFarbe(QWidget* dialog);

} // namespace zv
