#include "platform/ui/bound_grid_delegate.h"

#include <QApplication>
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

// States in which the style draws more than the text (a highlight, a focus frame, an editor).
constexpr QStyle::State kOwnLook =
    QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing | QStyle::State_MouseOver;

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
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool moreLines = layout.createLine().isValid();
    layout.endLayout();
    const QSize textSize = layout.boundingRect().size().toSize();
    if (moreLines || line.naturalTextWidth() > textRect.width() || textSize.height() > textRect.height())
        return false; // wrapped, elided or cut: the style decides what shows

    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment, textSize, textRect);
    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(option.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
    return true;
}

} // namespace zv::ui
