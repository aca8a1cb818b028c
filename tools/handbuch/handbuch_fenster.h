#pragma once

#include <QImage>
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

// The pictures of the manuals ("hauptfenster", "beleg-positionen", ...), in the order of the
// manual: each a window of the table as a whole, the part of it that its paragraph explains, or the
// first page of the report it shows.
QStringList bildIds();

// Opens the window of the picture on the sample firm and draws the picture, with the sample firm's
// folder shown as a folder under a user's home (`Probefirma::GezeigterOrdner`). A null image for an
// id that is not in the table or whose window did not come up.
QImage zeichneBild(Probefirma& firma, const QString& bildId, const Ansehen& unterwegs = {});

} // namespace zv::handbuch
