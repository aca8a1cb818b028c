#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zv::ui
{

// Says why a box refused or emptied what was typed, so that nothing disappears unexplained: the
// text goes into the status bar of the box's window (the one it carries, else the program's main
// status bar) and shows as a tip beside the box.
void explainInput(QWidget* box, const QString& text);

// Takes a reason the box gave back once the box holds what it takes: the status bar and the tip stop
// showing it. A text shown there since (another reason, a message of the window) stays.
void withdrawInputHint(QWidget* box, const QString& text);

// Where the hints of windows without a status bar of their own go; the main window names a panel
// of its status bar. Empty: nowhere but the tip.
void setMainStatusHint(std::function<void(const QString& text)> show);

// How long a hint stays in a status bar, in milliseconds.
inline constexpr int InputHintTimeout = 15000;

} // namespace zv::ui
