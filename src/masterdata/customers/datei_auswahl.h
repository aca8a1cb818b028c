#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The file choice of the master-data commands (open or save, patterns separated by ";", a proposed
// path and a caption): the program's own file dialog frmDlgOpen unless a test installs a chooser.
namespace zv
{

struct DateiAnfrage {
    QString titel;
    QString filter; // "*.csv;*.txt"
    bool speichern = false;
    QString vorgabe{}; // proposed path; none by default
};

using DateiWaehler = std::function<std::optional<QString>(QWidget* parent, const DateiAnfrage& anfrage)>;

// The chosen path, or nothing when the user cancelled.
std::optional<QString> waehleDatei(QWidget* parent, const DateiAnfrage& anfrage);

// Replaces the dialog (an empty function: the desktop's dialog again); returns the one before.
DateiWaehler setzeDateiWaehler(DateiWaehler waehler);

} // namespace zv
