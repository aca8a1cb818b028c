#pragma once

// The texts of commands whose windows this build does not have yet: the command says so instead of
// doing nothing.
namespace zv::nichtVerfuegbar
{

inline constexpr const char* Belegerfassung = "Die Belegerfassung ist noch nicht verfügbar.";
inline constexpr const char* Mailversand = "Der Mailversand ist noch nicht verfügbar.";
inline constexpr const char* Formulardruck = "Der Formulardruck ist noch nicht verfügbar.";
inline constexpr const char* Briefeditor = "Der Briefeditor ist noch nicht verfügbar.";
inline constexpr const char* Import = "Der Datenimport ist noch nicht verfügbar.";

} // namespace zv::nichtVerfuegbar
