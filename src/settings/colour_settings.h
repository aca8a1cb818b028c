#pragma once

#include "platform/runtime/error_info.h"

#include <QString>
#include <array>
#include <optional>

// The two background colours kept in "farbe.cnf" in the program folder: red, green and blue of the
// main window, then of the dialogs, six quoted whole numbers one a line.
namespace zv
{

using Farbteile = std::array<QString, 6>; // as the six boxes show them

// "192" for the three parts of the main window, "224" for the dialogs.
Farbteile Standardfarben();

// The path of "farbe.cnf" in the program folder.
QString Farbe_Conf_Pfad();

// Reads the six items of the file over `teile` (each as read). A missing file leaves them and is
// no error; a file that ends early or cannot be read gives the error, the items read before it
// kept.
std::optional<runtime::ErrorInfo> Lade_Farbe_Conf(const QString& pfad, Farbteile& teile);

// Writes the six parts, each as a whole number, one quoted item a line. Throws runtime::RuntimeError.
void Save_Farbe_conf(const QString& pfad, const std::array<int, 6>& teile);

// The check of boxes in order: first any empty box (or one that holds no whole number),
// "Zuerst eine Zahl zwischen 0 und 255 eingeben", then any part above 255, "Zahl zu gross".
struct FarbPruefung {
    int box = 0; // index among the checked boxes
    QString meldung;
};
std::optional<FarbPruefung> pruefeFarbteile(const QString* teile, int anzahl);

} // namespace zv
