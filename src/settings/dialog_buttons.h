#pragma once

#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace zv
{

// The buttons "&Speichern" (SaveButton) and "&Abbrechen" (CancelButton) of a settings dialog, side
// by side at the end of the layout; Enter presses neither of them, and "&Abbrechen" closes the
// dialog without saving. Returns the save button.
QPushButton* speichernUndAbbrechen(QDialog* dialog, QBoxLayout* layout);

// Runs a settings dialog's write and closes the dialog once it is stored. A write that fails (another
// program writes the firm file, the disk is full) shows the error box and leaves the dialog open with
// what was typed, to be saved again or cancelled.
void speichereUndSchliesse(QDialog* dialog, const std::function<void()>& schreiben);

} // namespace zv
