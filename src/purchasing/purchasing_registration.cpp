#include "purchasing/purchasing_registration.h"

#include "app/state/window_registry.h"
#include "purchasing/LftBestellInp.h"

namespace zv
{

void registerPurchasingWindows()
{
    // The supplier window's order command hands its supplier over and opens the editor by name.
    registerWindow(QStringLiteral("LftBestellInp"), [](QWidget* parent) { zeigeLftBestellInp(parent); });
}

} // namespace zv
