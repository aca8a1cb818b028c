#pragma once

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

} // namespace zv::ui
