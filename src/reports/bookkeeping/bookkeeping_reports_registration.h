#pragma once

namespace zv
{

// Registers the book-keeping reports and evaluations of the cash book under the names their menu items open.
void registerBookkeepingReports();

} // namespace zv
