#pragma once

#include <QString>
#include <optional>

// The rules of the letter editor's picture, table and field dialogs, without their windows.
namespace zv::briefe
{

// The flags word of a data field as the field dialog shows it.
struct Feldeinstellung {
    bool rechts = false;
    bool sichtbar = false;
    bool editierbar = false;
    bool zeileEntfernbar = false;
    bool festeWeite = false;
    bool mehrzeilig = false;
    bool ausrichtungWaehlbar = true; // both alignment options enabled
    bool codeBit = false;            // 0x0008, written back as read
};

Feldeinstellung feldeinstellung(int flags);
// The word the dialog writes: alignment 0 or 1, the kept 0x0008 and the ticked boxes; no other bit.
int feldflags(const Feldeinstellung& einstellung);

// The picture size option shown for a mode read from the editor: 0 and 1 as they are, anything else 2.
int bildoption(int modus);

// The check of the table dialog: nothing when the table can be inserted, else the message and
// whether the focus goes to the rows field (true) or the columns field (false; or neither for
// "Ungültige Eingabe").
struct Tabellenfehler {
    QString text;
    enum class Fokus { Keiner, Zeilen, Spalten } fokus = Fokus::Keiner;
};
std::optional<Tabellenfehler> tabellePruefen(const QString& zeilen, const QString& spalten);

} // namespace zv::briefe
