#pragma once

#include <functional>

class QWidget;

namespace zv::banking
{

// Runs `pruefung` each time the field loses the focus, whether or not its text changed (a window
// going away takes the focus too: the check then does not run).
void beimVerlassen(QWidget* feld, std::function<void()> pruefung);

} // namespace zv::banking
