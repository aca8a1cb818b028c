#include "app/window_registry.h"

#include <QHash>

namespace zv
{
namespace
{

QHash<QString, WindowOpener>& registry()
{
    static QHash<QString, WindowOpener> openers;
    return openers;
}

} // namespace

void registerWindow(const QString& menuItemName, WindowOpener opener)
{
    registry().insert(menuItemName, std::move(opener));
}

bool hasWindow(const QString& menuItemName)
{
    return registry().contains(menuItemName);
}

bool openWindow(const QString& menuItemName, QWidget* parent)
{
    const auto found = registry().constFind(menuItemName);
    if (found == registry().constEnd() || !*found)
        return false;
    // A copy: the opener may register windows itself while it runs.
    const WindowOpener opener = *found;
    opener(parent);
    return true;
}

void clearWindowRegistry()
{
    registry().clear();
}

} // namespace zv
