#pragma once

#include <QStyledItemDelegate>

// How a bound grid draws its cells: as Qt's styled item delegate does, with a short way for the
// cell a grid shows most, a text on one line (cut with an ellipsis where it is wider than its
// column), selected or not but not current, without a colour, font, icon or check box of its own.
// The styled delegate lays such a cell out five times (three rectangles, the elision and the
// drawing, each a text layout); the short way lays it out once (twice when cut) and draws it where
// and how the style would (margins, alignment, highlight, colour, clip), so the grid looks the
// same. Every other cell (the current one, texts on several lines), and every cell under a style
// other than Qt's own Fusion and Windows styles, goes through the styled delegate.
namespace zv::ui
{

class BoundGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // False when the cell needs the styled delegate; nothing is drawn then.
    bool paintPlainText(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
};

} // namespace zv::ui
