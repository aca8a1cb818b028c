#pragma once

#include <QString>
#include <optional>

namespace zv
{

// Position (1-based) of the last occurrence of `gesucht` in `text` that begins at or before
// `start` (default: the last position where it fits); 0 when there is none. Exact and
// case-sensitive.
int Such_Rueckwaerts(const QString& text, const QString& gesucht, std::optional<int> start = std::nullopt);

// The folder part of a path up to and including its last separator ("/" or, in paths stored by
// older versions, "\"); the empty text when it holds none.
QString Get_Pfad(const QString& pfad);

// The part of a path after its last separator; the path itself when it holds none.
QString Get_Dateiname(const QString& pfad);

// The path without the extension of its file name: cut before the last "." of the last path
// component. A dot in a folder name does not count ("/a.b/datei" stays as it is).
QString Ohne_Endung(const QString& name);

// A path in the program folder: AppPfad and the file name joined by one separator. For names the
// program itself fixes; a name read from a firm or settings file goes through
// gespeicherteProgrammDatei.
QString ProgrammDatei(const QString& dateiname);

// True for a bare file name of the program folder as the presets store it: not empty, at most
// `laengsterName` characters (blanks around it aside; 25 for the form presets, whose field holds no
// more), without folder separators, drive colon or "..".
bool istBloesserDateiname(const QString& name, qsizetype laengsterName = 25);

// The bare name of a chosen file when it lies in the program folder; nothing otherwise, for which
// the choosers say NurImProgrammordner.
std::optional<QString> layoutnameImProgrammordner(const QString& pfad, const QString& programmordner,
                                                  qsizetype laengsterName = 25);
inline constexpr auto NurImProgrammordner = "Nur eine Datei im Programmordner kann gewählt werden.";

// The path in the program folder of a layout or file name read from a firm or settings file;
// nothing when the name is not a bare name (a stored "../x" or "/etc/x" never leaves the folder).
std::optional<QString> gespeicherteProgrammDatei(const QString& name);

} // namespace zv
