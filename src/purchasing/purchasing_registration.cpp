#include "purchasing/purchasing_registration.h"

#include "app/window_registry.h"

namespace zv
{

void registerPurchasingWindows()
{
}

} // namespace zv
