#include "app/state/window_registry.h"

#include "app/state/firm_session.h"

#include <QHash>

namespace zv
{
namespace
{

struct Registration {
    WindowOpener opener;
    WindowNeeds needs = WindowNeeds::Nothing;
};

QHash<QString, Registration>& registry()
{
    static QHash<QString, Registration> openers;
    return openers;
}

} // namespace

void registerWindow(const QString& menuItemName, WindowOpener opener, WindowNeeds needs)
{
    registry().insert(menuItemName, {std::move(opener), needs});
}

bool hasWindow(const QString& menuItemName)
{
    return registry().contains(menuItemName);
}

bool openWindow(const QString& menuItemName, QWidget* parent)
{
    const auto found = registry().constFind(menuItemName);
    if (found == registry().constEnd() || !found->opener)
        return false;
    if (found->needs == WindowNeeds::Firm && !requireFirm())
        return true;
    // A copy: the opener may register windows itself while it runs.
    const WindowOpener opener = found->opener;
    opener(parent);
    return true;
}

void clearWindowRegistry()
{
    registry().clear();
}

} // namespace zv
