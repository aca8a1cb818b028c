#pragma once

#include <QString>
#include <optional>

// The small settings files of the program folder: sequential files of quoted items, read item by
// item. A missing file means that the defaults stand; any other failure throws (runtime::RuntimeError).
namespace zv
{

// File names in the program folder.
inline constexpr const char* Startdatei_Name = "Vendrak.prf";
inline constexpr const char* Farbe_Datei = "farbe.cnf";
inline constexpr const char* Copyright_Datei = "Copyright.cnf";
inline constexpr const char* Kunden_Sort_Datei = "k_sort.cnf";
inline constexpr const char* Artikel_Sort_Datei = "ASort.cnf";
inline constexpr const char* Lieferanten_Sort_Datei = "LSort.cnf";
inline constexpr const char* Mitarbeiter_Sort_Datei = "m_sort.cnf";
inline constexpr const char* Feldname_Datei = "fname.cnf";
inline constexpr const char* Sicherungspfad_Datei = "spfad.cnf";

// The first item of a settings file in the program folder; nothing when the file does not exist.
std::optional<QString> liesErstesElement(const char* dateiname);

// Replaces a settings file in the program folder by one quoted text item and a line end.
void schreibeEinzelnesElement(const char* dateiname, const QString& text);

// The quick-search entry kept in "fname.cnf": its index in a list of `anzahl` entries; nothing when
// the file is missing or holds no number of 0 or more; RuntimeError 380 when the index is past
// the list.
std::optional<int> liesSchnellsuchfeld(int anzahl);
void schreibeSchnellsuchfeld(int index);

// The start file: the path of the firm database that the start opens.
std::optional<QString> liesStartdatei();
void schreibeStartdatei(const QString& datenbankPfad);
// Deletes the start file; RuntimeError 53 when there is none.
void loescheStartdatei();

// Reads "farbe.cnf" into the six colour globals after setting their defaults (192 for the main
// window, 224 for the dialogs). True when the file was read completely; false when it is missing.
// Values read before a failure stay; the others keep their defaults; the failure is thrown.
bool liesFarbeConf();

// Whether the about box shows at start: "Copyright.cnf" holds a number other than 1 to switch it
// off; a missing or unreadable file, a 1 or anything that is no number shows it.
bool copyrightBeimStartAnzeigen();
// Stores the about box's choice: "1" shows it at the next start, "0" not.
void schreibeCopyrightConf(bool anzeigen);

} // namespace zv
