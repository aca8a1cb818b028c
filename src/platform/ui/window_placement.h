#pragma once

class QWidget;

namespace zv::ui
{

// Places a window in the middle of the screen it is on; `verticalDivisor` 3 puts it at one third
// of the free height instead.
void centreOnScreen(QWidget* window, int verticalDivisor = 2);

} // namespace zv::ui
