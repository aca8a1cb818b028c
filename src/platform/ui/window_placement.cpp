#include "platform/ui/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zv::ui
{

namespace
{

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The room the window manager's frame takes around a window: known once the window is shown,
// else a title bar and thin borders are allowed for (the offscreen platform draws a frame of two
// pixels on every side).
QSize frameAllowance(const QWidget* window)
{
    if (window->isVisible() || window->frameGeometry().size() != window->size())
        return window->frameGeometry().size() - window->size();
    if (!window->isWindow() || (window->windowFlags() & Qt::FramelessWindowHint))
        return {0, 0};
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? QSize(4, 4) : QSize(10, 36);
}

// The largest size of the window's client area whose frame still fits the area.
QSize largestClientSize(const QWidget* window, const QRect& area)
{
    return (area.size() - frameAllowance(window)).expandedTo(QSize(1, 1));
}

// Centres the window in the area. `withFrame`: the frame not known yet is allowed for, so that a
// window as large as the area keeps its frame on the screen too.
void moveCentred(QWidget* window, const QRect& area, const QSize& outer, int verticalDivisor)
{
    window->move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                 area.top() + std::max(0, (area.height() - outer.height()) / std::max(verticalDivisor, 1)));
}

void placeCentred(QWidget* window, const QRect& area, int verticalDivisor, bool withFrame)
{
    moveCentred(window, area,
                withFrame ? window->size() + frameAllowance(window) : window->frameGeometry().size(),
                verticalDivisor);
}

// The room of the frame while a window is being shown: the window manager tells it only after the
// first showing, so until then it is allowed for as for a window not shown yet.
QSize frameWhileShown(const QWidget* window)
{
    const QSize known = window->frameGeometry().size() - window->size();
    if (!known.isEmpty() || (window->windowFlags() & Qt::FramelessWindowHint))
        return known;
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? QSize(4, 4) : QSize(10, 36);
}

bool isPlacedWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Keeps the windows inside their screen as they are shown: the show event comes before the window
// is mapped, so the window appears where it is put here.
class OnScreenKeeper : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && isPlacedWindow(window))
                keepOnScreen(window);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void keepOnScreen(QWidget* window)
    {
        const QScreen* screen = screenOf(window);
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QSize frame = frameWhileShown(window);
        if (area.contains(QRect(window->frameGeometry().topLeft(), window->size() + frame)))
            return;
        // A layout's minimum larger than the screen would keep the window too large: the minimum
        // gives way to the screen (the window's content then shrinks or scrolls).
        const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
        if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height()) {
            if (QLayout* layout = window->layout();
                layout && layout->sizeConstraint() != QLayout::SetFixedSize)
                layout->setSizeConstraint(QLayout::SetNoConstraint);
            window->setMinimumSize(window->minimumSize().boundedTo(room));
        }
        window->resize(window->size().boundedTo(room));
        moveCentred(window, area, window->size() + frame, 2);
    }
};

} // namespace

void keepWindowsOnScreen(QCoreApplication& application)
{
    const QString name = QStringLiteral("zvOnScreenKeeper");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new OnScreenKeeper(&application);
    keeper->setObjectName(name);
    application.installEventFilter(keeper);
}

void centreOnScreen(QWidget* window, int verticalDivisor)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    // A window not shown yet is laid out first: it is centred with the size it will show with.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize room = largestClientSize(window, area);
    const bool tooLarge = window->width() > room.width() || window->height() > room.height();
    if (tooLarge)
        window->resize(window->size().boundedTo(room));
    placeCentred(window, area, verticalDivisor, tooLarge);
}

void fillScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->resize(largestClientSize(window, area).boundedTo(window->maximumSize()));
    placeCentred(window, area, 2, true);
}

} // namespace zv::ui
