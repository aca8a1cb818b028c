#pragma once

// The cash book's commands "Textdatei (;)" and "Textdatei (Tab)": period and place asked in the
// period dialog, the file named in the program's file dialog, the bookings written as text.

#include <QChar>

class QWidget;

namespace zv::kasse
{

class Kassenbuchjahr;

struct Exportbefehl {
    const Kassenbuchjahr* offen = nullptr; // the year the cash book holds
    QChar trenner = QLatin1Char(';');      // ";" or Tab
};

// Runs the command: "Noch keine Datenbank geladen" without a firm; a cancelled period or file
// dialog ends it silently; "Noch kein Datensatz eingegeben oder ausgewählt" (warning) and
// "Keine Datensätze gefunden" before the file is named; "OK" after the file is written; an error
// shows the error box and leaves no file. True when a file was written.
bool exportiereBuchungen(const Exportbefehl& befehl, QWidget* parent = nullptr);

} // namespace zv::kasse
