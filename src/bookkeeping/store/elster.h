#pragma once

// The cash book's two commands for the user's tax-filing program: its path, kept in "Elster.prf" in
// the program folder, and its start.

#include <QString>
#include <optional>

class QWidget;

namespace zv::kasse
{

// "Elster.prf" in the program folder.
QString elsterDatei();

// The program path kept in "Elster.prf"; nothing when the file does not exist. Throws
// runtime::RuntimeError when it cannot be read.
std::optional<QString> leseElsterPfad();
// Replaces "Elster.prf" with the one path. Throws runtime::RuntimeError.
void schreibeElsterPfad(const QString& programm);

// "Pfad für Elster-Programm": the program chosen in the file dialog is kept ("Pfad und Datei
// ausgewählt und abgespeichert"); a cancelled dialog changes nothing and says nothing.
void mnuElsterPfad(QWidget* parent = nullptr);

// "Elster-Programm": starts the kept program directly, as a process of its own with no arguments and
// no shell in between, when it exists and may be executed; else "Datei mit Pfad für
// Elster-Programm nicht gefunden". True when the program was started.
bool mnuElsterProgramm();

} // namespace zv::kasse
