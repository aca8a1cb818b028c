#pragma once

class QWidget;

namespace zv::ui
{

// Places a window in the middle of the screen it is on; `verticalDivisor` 3 puts it at one third
// of the free height instead. A window that is not shown yet gets its laid-out size first.
void centreOnScreen(QWidget* window, int verticalDivisor = 2);

} // namespace zv::ui
