#include "platform/ui/grid/bound_grid_scroll_bar.h"

#include "platform/ui/grid/bound_grid_picture.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <optional>

namespace zv::ui
{

namespace
{

// Set once the pointer has been over a bar: its hovered and pressed parts are the style's.
constexpr char kPointerSeen[] = "zvScrollBarPointerSeen";

// The scroll bar's own option (a protected member of QScrollBar).
struct ScrollBarStyleOption : QScrollBar {
    using QScrollBar::initStyleOption;
};

// What the look of a scroll bar depends on, drawn as QScrollBar::paintEvent draws it while no part
// is hovered or pressed; empty when it cannot be told.
std::optional<LookKey> scrollBarLook(const QScrollBar& bar, const QStyleOptionSlider& option,
                                     qreal pixelRatio)
{
    LookKey key("scroll-bar");
    key.add(quintptr(bar.style())).add(pixelRatio);
    for (int value : {option.rect.width(), option.rect.height(), int(option.state), int(option.direction),
                      int(option.orientation), option.minimum, option.maximum, option.sliderPosition,
                      option.sliderValue, option.singleStep, option.pageStep, int(option.upsideDown)})
        key.add(value);
    if (!key.addColours(option.palette))
        return std::nullopt;
    // The style tells a dark background by the colours of the scroll area around the bar.
    const QWidget* area = bar.parentWidget() ? bar.parentWidget()->parentWidget() : nullptr;
    if (area && !key.addColours(area->palette()))
        return std::nullopt;
    return key;
}

} // namespace

bool paintScrollBarFromPicture(QScrollBar& bar, QEvent::Type event)
{
    switch (event) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        bar.setProperty(kPointerSeen, true);
        return false;
    case QEvent::Paint:
        break;
    default:
        return false;
    }
    if (!drawsPartsFromPictures(*bar.style()) || bar.isSliderDown() || bar.underMouse() ||
        bar.property(kPointerSeen).toBool() ||
        bar.style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &bar))
        return false;
    QStyleOptionSlider option;
    (bar.*&ScrollBarStyleOption::initStyleOption)(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal pixelRatio = bar.devicePixelRatioF();
    const std::optional<LookKey> key = scrollBarLook(bar, option, pixelRatio);
    if (!key)
        return false;
    QPainter painter(&bar);
    if (!drawsPicturesAsParts(painter))
        return false;
    return drawKeptPicture(painter, bar, {}, option.rect.size(), *key, [&](QPainter& onPicture) {
        bar.style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onPicture, &bar);
    });
}

} // namespace zv::ui
