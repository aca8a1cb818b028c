#pragma once

#include <QString>

class QWidget;

// Opening a window of another part of the program from a master-data window: the window registered
// under its menu item's name, or the text that it is not available in this build yet.
namespace zv
{

// Opens the window registered under `fenster` over `eltern`; without one says `fehltText` (nothing
// when it is empty). Errors of the window are shown, not passed on.
void oeffneFenster(const QString& fenster, QWidget* eltern, const QString& fehltText);

// The same after the check that a firm database is open ("Noch keine Datenbank geladen" without one).
void oeffneFensterMitFirma(const QString& fenster, QWidget* eltern, const QString& fehltText);

} // namespace zv
