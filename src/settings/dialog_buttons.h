#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace zv
{

// The buttons "&Speichern" (SaveButton) and "&Abbrechen" (CancelButton) of a settings dialog, side
// by side at the end of the layout; Enter presses neither of them, and "&Abbrechen" closes the
// dialog without saving. Returns the save button.
QPushButton* speichernUndAbbrechen(QDialog* dialog, QBoxLayout* layout);

} // namespace zv
