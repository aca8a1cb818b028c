// The windows of every domain folder, registered by name so that the main window's menu items and
// the windows that open each other by name find them.
#pragma once

namespace zv
{

void registriereAlleFenster();

} // namespace zv
