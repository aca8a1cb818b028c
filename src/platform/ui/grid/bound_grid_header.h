#pragma once

#include <QHeaderView>

// The column header of a bound grid. The table view asks the header for its height whenever it
// lays itself out, and the header then measures every shown caption anew (a text layout each: 43
// for the customers, 91 for the articles) once a column was added, resized, moved or renamed.
// This header measures a plain caption (a text without icon, font or size of its own) once for
// its font, style and sort indicator and keeps the size for every grid of the program, so the
// height is the same as measured afresh and an overview opened again measures nothing.
// A plain section is drawn from the picture kept for its look (see bound_grid_picture.h).
namespace zv::ui
{

class BoundGridHeader : public QHeaderView
{
    Q_OBJECT

  public:
    using QHeaderView::QHeaderView;

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    bool hasPlainCaption(int logicalIndex) const;
    // False when the section must be drawn the usual way; nothing is drawn then.
    bool paintSectionFromPicture(QPainter& painter, const QRect& rect, int logicalIndex) const;
};

} // namespace zv::ui
