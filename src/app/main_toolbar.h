#pragma once

#include <QString>
#include <functional>
#include <vector>

class QIcon;
class QMainWindow;
class QStyle;
class QToolBar;

// The toolbar of the main window as data: each button is told apart by its key, shows an image
// and a tool tip, may need an open firm database and is run by the main window or by a
// registered window or procedure (window_registry.h).
namespace zv
{

struct Werkzeugknopf {
    QString schluessel; // "AddKey"; also the object name of its QAction
    QString tooltip;
    int gruppe = 1;  // a separator stands between two groups
    bool db = false; // needs an open firm database
    QString fenster; // registered procedure that runs it; empty when the main window runs it alone
};

// The 18 buttons in order.
const std::vector<Werkzeugknopf>& Werkzeugleiste();

// The picture of a toolbar button by its key ("AddKey"), for every window's toolbar: the desktop's
// icon of that kind, else the widget style's; an empty icon for an unknown key.
QIcon werkzeugknopfBild(const QString& schluessel, const QStyle* stil);

const Werkzeugknopf* findeWerkzeugknopf(const QString& schluessel);

// Builds the toolbar "Toolbar1" into the window; a click sends the button's key to `ausloesen`.
// "BreakKey" starts hidden: only the customer search shows it.
QToolBar* baueWerkzeugleiste(QMainWindow* fenster,
                             const std::function<void(const QString& schluessel)>& ausloesen);

} // namespace zv
