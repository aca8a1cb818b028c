#include "platform/ui/grid/bound_grid_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <array>
#include <cstring>

namespace zv::ui
{

namespace
{

// Styles that draw an item-view cell with the common style's code (a style sheet or a style of
// the desktop may draw it otherwise).
bool drawsCellsAsCommonStyle(const QStyle& style)
{
    const char* name = style.metaObject()->className();
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0;
}

// States in which the style draws more than the text and its highlight (a focus frame, an editor,
// a hovered cell).
constexpr QStyle::State kOwnLook = QStyle::State_HasFocus | QStyle::State_Editing | QStyle::State_MouseOver;

// The colour group the style takes for a cell's text, and for its highlight.
QPalette::ColorGroup colourGroup(bool enabled, const QStyleOptionViewItem& option)
{
    if (!enabled)
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// Lays the text out as the style does for a cell: every line as wide as the text rectangle.
void layOut(QTextLayout& layout, int width)
{
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

} // namespace

void BoundGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!paintPlainText(painter, option, index))
        QStyledItemDelegate::paint(painter, option, index);
}

bool BoundGridDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if ((option.state & kOwnLook) || !option.showDecorationSelected || option.direction != Qt::LeftToRight ||
        !drawsCellsAsCommonStyle(*style))
        return false;

    // What the styled delegate would take from the model (initStyleOption): a plain text and its
    // alignment, nothing else.
    std::array<QModelRoleData, 7> roles{
        QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::TextAlignmentRole),
        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::ForegroundRole),
        QModelRoleData(Qt::BackgroundRole), QModelRoleData(Qt::DecorationRole),
        QModelRoleData(Qt::CheckStateRole)};
    index.multiData(roles);
    for (std::size_t role = 2; role < roles.size(); ++role) {
        if (roles[role].data().isValid())
            return false;
    }
    const QVariant& display = roles[0].data();
    if (display.isValid() && display.userType() != QMetaType::QString)
        return false; // numbers and dates: the delegate's own text
    const QString text = display.toString();
    if (text.isEmpty())
        return true; // the style draws nothing for it
    if (text.contains(QLatin1Char('\n')))
        return false; // shown on lines of their own
    const QVariant& aligned = roles[1].data();
    const Qt::Alignment alignment =
        aligned.isValid() ? Qt::Alignment(aligned.toInt()) : option.displayAlignment;

    // The text rectangle, options and layout as the style makes them for the cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode((option.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                              : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, alignment));
    QTextLayout layout(text, option.font);
    layout.setTextOption(textOption);
    layOut(layout, textRect.width());
    const QSize textSize = layout.boundingRect().size().toSize();
    if (layout.lineCount() != 1 || textSize.height() > textRect.height())
        return false; // wrapped or cut: the style decides which lines show
    // A text wider than its column ends in an ellipsis (the text measuring treats U+009C as a
    // separator of variants).
    const bool elided = layout.lineAt(0).naturalTextWidth() > textRect.width();
    if (elided && text.contains(QChar(0x9c)))
        return false;

    const bool selected = option.state & QStyle::State_Selected;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment, textSize, textRect);
    const QPointF start(textRect.x(), placed.top());
    painter->save();
    painter->setClipRect(option.rect);
    if (selected) {
        painter->fillRect(
            option.rect, option.palette.brush(colourGroup(widget ? widget->isEnabled()
                                                                 : bool(option.state & QStyle::State_Enabled),
                                                          option),
                                              QPalette::Highlight));
    }
    painter->setPen(option.palette.color(colourGroup(option.state & QStyle::State_Enabled, option),
                                         selected ? QPalette::HighlightedText : QPalette::Text));
    if (elided) {
        QTextLayout shown(QFontMetrics(option.font).elidedText(text, option.textElideMode, textRect.width()),
                          option.font);
        shown.setTextOption(textOption);
        layOut(shown, textRect.width());
        shown.draw(painter, start);
    } else {
        layout.draw(painter, start);
    }
    painter->restore();
    return true;
}

} // namespace zv::ui
