#pragma once

class QCoreApplication;
class QWidget;

namespace zv::ui
{

// Places a window in the middle of the screen it is on; `verticalDivisor` 3 puts it at one third
// of the free height instead. A window that is not shown yet gets its laid-out size first. A window
// larger than the screen's free area is made smaller, so that all of it, frame included, is seen.
void centreOnScreen(QWidget* window, int verticalDivisor = 2);

// Gives a window the whole free area of its screen, frame included, so that its stretching part (a
// grid of positions) takes the room.
void fillScreen(QWidget* window);

// From now on every window and dialog the application shows fits the free area of its screen: one
// larger than the area is made smaller and centred, one that reaches past an edge is centred.
// Maximised and full-screen windows, menus and tool tips are left as they are.
void keepWindowsOnScreen(QCoreApplication& application);

} // namespace zv::ui
