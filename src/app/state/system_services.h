#pragma once

#include <QString>

namespace zv
{

// A new GUID as a 38-character text: braces, upper-case hexadecimal digits in groups of
// 8, 4, 4, 4 and 12 joined by hyphens.
QString Get_GUID();

// Name of the program's manual in the program folder.
inline constexpr const char* Handbuch_Datei = "Handbuch.pdf";

// Opens the manual in the program folder with the desktop's program for it. The manual has no
// context pages, so the context id only names the caller's topic. A missing manual says so.
void Show_Hilfe(int kontextId);

// Opens a document of the program folder (a manual, a help file) with the desktop's program for
// it. A missing file says once a run, as information, that it is missing and where it belongs
// (fehlendesDokumentMeldung); later attempts say nothing. Throws nothing it catches.
void oeffneProgrammdokument(const QString& dateiname);

// The note on a missing manual: "Das Handbuch „Handbuch.pdf“ fehlt; es gehört in den
// Programmordner /opt/zv."
QString fehlendesDokumentMeldung(const QString& dateiname, const QString& programmordner);

// Records the program folder, with a trailing "/", as the folder of the bank-code data.
void Init_DTA();

} // namespace zv
