#include "overviews/overviews_registration.h"

#include "app/window_registry.h"

namespace zv
{

void registerOverviewWindows()
{
}

} // namespace zv
