#pragma once

namespace zv
{

// Registers the cash book under its menu item "mnuKasse".
void registerBookkeepingWindows();

} // namespace zv
