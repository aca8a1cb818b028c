#include "platform/ui/window_placement.h"

#include <QGuiApplication>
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
void placeCentred(QWidget* window, const QRect& area, int verticalDivisor, bool withFrame)
{
    const QSize size = withFrame ? window->size() + frameAllowance(window) : window->frameGeometry().size();
    window->move(area.left() + std::max(0, (area.width() - size.width()) / 2),
                 area.top() + std::max(0, (area.height() - size.height()) / std::max(verticalDivisor, 1)));
}

} // namespace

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
