#pragma once

#include "banking/sepa/sepa_lauf.h"

#include <QString>
#include <optional>

// The settings files of the SEPA dialog in the program folder: "sepa.txt" with the header data and
// "sepa_pfad.txt" with the output folder, one quoted item per line. A double quote inside a text is
// written doubled and read back as one; a file without one is written as it always was. The older
// file format, when chosen, follows as a fifteenth line; the current one adds no line.
namespace zv::sepa
{

inline constexpr auto StammdatenDatei = "sepa.txt";
inline constexpr auto PfadDatei = "sepa_pfad.txt";

// The header as sepa.txt holds it: the ten texts (trimmed), the two options, the two list positions.
// Nothing when the file does not exist; throws RuntimeError when it cannot be read or is too short.
std::optional<Kopfdaten> Load_SEPA_Stammdaten(const QString& programmordner);
void Save_SEPA_Stammdaten(const QString& programmordner, const Kopfdaten& kopf);

std::optional<QString> Load_SEPA_Pfad(const QString& programmordner);
void Save_SEPA_Pfad(const QString& programmordner, const QString& ordner);

} // namespace zv::sepa
