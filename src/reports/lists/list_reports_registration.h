#pragma once

namespace zv
{

// Registers the master-data and order lists of the "Listen" menu under the names their menu items open.
void registerListReports();

} // namespace zv
