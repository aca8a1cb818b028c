#pragma once

#include <QString>
#include <memory>

namespace zv
{

class KundenInp;

// The start-up without the event loop: fills the field descriptors and the fixed lists, sets the
// decimal separator by the system's numeric test (the number conversions follow it from then on),
// the home currency "EUR" and the number formats "#,##0.00", records `programmOrdner` as AppPfad,
// the folder of the bank-code data, installs the German Qt translations and shows the main window
// without waiting for it. A failure shows the error box and gives no window.
std::unique_ptr<KundenInp> Start(const QString& programmOrdner);

// Whether the program can show its windows: a display of the session (X11 DISPLAY or
// WAYLAND_DISPLAY) or a Qt platform chosen by QT_QPA_PLATFORM.
bool grafischeAnzeigeVorhanden();
inline constexpr const char* KeineAnzeigeMeldung =
    "Zorbel-Vendrak findet keine grafische Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt) "
    "und muss in einer grafischen Sitzung gestartet werden, etwa auf dem Desktop oder über ssh -X.";

// The program: without a display it says so on the error output and returns 1; else the
// application object, Start with the folder of the executable, then the event loop while a window
// is open. Returns the program's exit code.
int Main(int argc, char** argv);

} // namespace zv
