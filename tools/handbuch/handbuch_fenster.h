#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zv::handbuch
{

class Probefirma;

// Looks at a window while it is open, shown and laid out.
using Ansehen = std::function<void(QWidget& fenster)>;

// The ids of the windows the manual shows and quotes ("hauptfenster", "artikel", ...), in the order
// of the manual.
QStringList fensterIds();

// Opens the window of the id on the sample firm as a user does (its menu command, then the
// commands and dialogs of the windows on the way, each handed to `unterwegs` first), hands it to
// `ansehen` and closes it again. False for an id that is not in the table or whose window did not
// come up.
bool zeigeFenster(Probefirma& firma, const QString& id, const Ansehen& ansehen,
                  const Ansehen& unterwegs = {});

} // namespace zv::handbuch
