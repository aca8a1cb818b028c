#pragma once

#include <QString>
#include <functional>

class QWidget;

// The windows of the domain folders that the main window opens from its menu, registered by the
// name of the menu item ("mnuStammFirma"). The main window lives in this folder and must not know
// the domain folders; each of them registers its windows at start-up instead (for instance
// registerSettingsWindows()), and the menu looks its items up here.
namespace zv
{

// Opens a window (modally, as a rule) over `parent` and does whatever its menu item does after
// the window has closed (reloading the values the window may have changed).
using WindowOpener = std::function<void(QWidget* parent)>;

// What a window needs before it opens: nothing, or an open firm database (without one the window
// stays shut and the user reads "Noch keine Datenbank geladen").
enum class WindowNeeds { Nothing, Firm };

// Registers the opener of a menu item; a second registration under the same name replaces the first.
void registerWindow(const QString& menuItemName, WindowOpener opener,
                    WindowNeeds needs = WindowNeeds::Nothing);

// Whether an opener is registered under the name.
bool hasWindow(const QString& menuItemName);

// Runs the opener registered under the name; false when there is none. Each window the opener
// shows comes to the front and takes the focus (bringToFront).
bool openWindow(const QString& menuItemName, QWidget* parent);

// Raises the window and gives it the focus as soon as the program next waits for events (a window
// being shown is on the screen by then); nothing when it has gone or been hidden before that.
void bringToFront(QWidget* window);

// Forgets every registration; for tests.
void clearWindowRegistry();

} // namespace zv
