#pragma once

#include <QString>
#include <functional>

namespace zv
{

// A new GUID as a 38-character text: braces, upper-case hexadecimal digits in groups of
// 8, 4, 4, 4 and 12 joined by hyphens.
QString Get_GUID();

// Name of the program's manual in the program folder.
inline constexpr const char* Handbuch_Datei = "Handbuch.pdf";

// Opens the manual in the program folder with the desktop's program for it. The manual has no
// context pages, so the context id only names the caller's topic. A missing manual, or a desktop
// without a program for it, says so at every request.
void Show_Hilfe(int kontextId);

// Opens a document of the program folder (a manual, a help file) with the desktop's program for
// it: the one way every window opens the manuals. A missing file says at every request, as
// information, that it is missing and where it belongs (fehlendesDokumentMeldung); a desktop that
// has no program for it says so by zeigeMitDesktop. Throws nothing it catches.
void oeffneProgrammdokument(const QString& dateiname);

// The note on a missing manual: "Das Handbuch „Handbuch.pdf“ fehlt; es gehört in den
// Programmordner /opt/zv."
QString fehlendesDokumentMeldung(const QString& dateiname, const QString& programmordner);

// Hands a file to the desktop's program for its kind (a manual, a picture, an exported list) and
// returns at once. When no program takes it (the desktop's launcher cannot be started, or ends
// saying it failed) the user is told as information, when the launcher has ended: by `keinProgramm`,
// or when that is empty by keinProgrammMeldung(datei).
void zeigeMitDesktop(const QString& datei, const QString& keinProgramm = {});

// The note on a file no program of the desktop took: "Kein Programm zum Öffnen der Datei
// „/opt/zv/Handbuch.pdf“ gefunden; öffnen Sie sie mit einem Programm Ihrer Wahl."
QString keinProgrammMeldung(const QString& datei);

// What asks the desktop to show a file: it starts the desktop's program for `datei` and calls
// `fertig` once, at once or later, with whether a program took the file.
using Desktopstarter = std::function<void(const QString& datei, std::function<void(bool)> fertig)>;
// The desktop's own: runs its launcher (`programm` with the file's path, "xdg-open" on a Linux
// desktop) and takes an end with exit code 0 as done.
Desktopstarter desktopLauncher(const QString& programm = QStringLiteral("xdg-open"));
// Puts `starter` in place of the desktop's own launcher (for tests); an empty one puts it back. The
// desktop's own is "xdg-open" where the system has it, else the launcher Qt finds, whose end is not
// known (only that it could not be started).
void setzeDesktopstarter(Desktopstarter starter);

// Records the program folder, with a trailing "/", as the folder of the bank-code data.
void Init_DTA();

} // namespace zv
