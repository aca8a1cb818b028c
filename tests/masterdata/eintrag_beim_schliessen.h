#pragma once

#include "platform/ui/messages/message_box.h"

#include <QString>

// The answers to the question a record window asks when it goes with a row in hand, and what
// follows each: "Ja" saves the row and the window goes, "Nein" drops it and the window goes,
// "Abbrechen" keeps the window with the row in hand.
namespace zv::test::schliessen
{

inline const QString Frage = QStringLiteral("Sollen die Änderungen am Datensatz gespeichert werden?");

struct Fall {
    ui::MessageButton antwort;
    bool geschlossen;
    int zeilen; // rows of the table afterwards (one was there before)
};
inline constexpr Fall Faelle[] = {
    {ui::MessageButton::Yes, true, 2},
    {ui::MessageButton::No, true, 1},
    {ui::MessageButton::Cancel, false, 1},
};

} // namespace zv::test::schliessen
