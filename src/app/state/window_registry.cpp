#include "app/state/window_registry.h"

#include "app/state/firm_session.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

// While an opener runs, every window it shows (the window itself, a modal dialog, a message) comes
// to the front and takes the focus once it is on the screen: a window opened from a menu is the one
// the user works in next, whether it waits for its closing or stays open beside the others.
class FrontOnShow : public QObject
{
  public:
    FrontOnShow() { qApp->installEventFilter(this); }
    ~FrontOnShow() override { qApp->removeEventFilter(this); }
    FrontOnShow(const FrontOnShow&) = delete;
    FrontOnShow& operator=(const FrontOnShow&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            bringToFront(window);
        return false;
    }
};

} // namespace

void bringToFront(QWidget* window)
{
    // The show event comes before the window is on the screen: it is raised and activated when
    // the program next waits for events.
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
        if (!target || !target->isVisible())
            return;
        target->raise();
        target->activateWindow();
    });
}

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
    const FrontOnShow front;
    opener(parent);
    return true;
}

void clearWindowRegistry()
{
    registry().clear();
}

} // namespace zv
