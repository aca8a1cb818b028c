#pragma once

#include "banking/transfers/gutschrift_felder.h"

#include <QString>
#include <optional>

// The files of the transfer forms:
//  - a form file (".gut"): the number 240, then the 13 fields, each a quoted text on a line of its
//    own, every line ending in CR LF;
//  - "MASTER1.PRF" in the program folder: the path of the master form as one quoted item.
// Both are written in Windows-1252 as the older program wrote them. A text that this code page
// cannot hold unchanged makes the file UTF-8 instead, and a double quote inside a text is written
// doubled; files without such characters stay byte for byte as before. The reader takes both
// (platform/runtime/sequential_file.h).
namespace zv::gutschrift
{

inline constexpr const char* Master_Datei = "MASTER1.PRF";
inline constexpr int Formatnummer = 240;

// Reads a form file into `felder`: the first item is dropped, the next 13 go into the fields 0 to
// 12 unaltered. Throws runtime::RuntimeError (53 for a missing file, 62 for a file with too few
// items); the fields read before the failure keep their new values.
void leseFormular(const QString& pfad, Formularfelder& felder);

// Writes the fields as a form file (an existing file is replaced). Combo fields longer than
// their limit are cut (zumSpeichern). Throws runtime::RuntimeError.
void schreibeFormular(const QString& pfad, const Formularfelder& felder);

// The path of the master form named in "MASTER1.PRF"; nothing when the file does not exist.
// Throws runtime::RuntimeError for a file that cannot be read or holds no item.
std::optional<QString> liesMasterpfad();
void schreibeMasterpfad(const QString& pfad);

// The path to write when the user chose `gewaehlt` in the save dialog: its folder, its file name
// without extension and ".gut".
QString mitGutEndung(const QString& gewaehlt);

} // namespace zv::gutschrift
