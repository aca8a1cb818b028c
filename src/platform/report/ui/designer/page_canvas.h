#pragma once

#include "platform/report/layout.h"
#include "platform/report/value_set.h"

#include <QImage>
#include <QMarginsF>
#include <QWidget>
#include <cmath>
#include <optional>

class QPainter;

namespace zv::report
{

class LayoutModel;

// The page of the designer: shows the layout as it prints and lets the user select, move and resize
// objects with the mouse (eight handles on the selected object) and the arrow keys, and draw new ones.
// Shift or Ctrl and a click add an object to the selection or take it out; a drag from an empty place
// draws a frame that selects what it touches; the selected objects move together.
class PageCanvas : public QWidget
{
    Q_OBJECT
  public:
    PageCanvas(LayoutModel* model, const ValueSet* samples, QString layoutFolder, QWidget* parent = nullptr);

    // Pixels per millimetre.
    double scale() const { return scale_; }
    void setScale(double pixelsPerMm);
    // Shows the sample contents instead of the inserted names.
    void setShowSamples(bool on);
    bool showSamples() const { return showSamples_; }
    // The next drag on the page draws an object of this type.
    void setInsertTool(std::optional<ObjectType> type);
    std::optional<ObjectType> insertTool() const { return insertTool_; }

    // Dragging a border between the columns of the table on the page resizes the columns; dragging a
    // column by its title (the table's header band) moves the column among the others. A moved object
    // stays on the page.
    // Cancels the drag under way (the object goes back where it was) or the chosen drawing tool;
    // false when there was neither.
    bool cancelAction();

    QPointF toMm(QPointF pixel) const;
    QPointF toPixel(QPointF mm) const;
    QSize sizeHint() const override;

    // A thin dashed frame this far inside the page's edges (millimetres) shows where the text of a
    // business letter keeps to; none when empty.
    void setMarginGuide(const QMarginsF& margins);
    QMarginsF marginGuide() const { return marginGuide_; }
    // The margins of a German business letter: 25 mm left, 20 mm at the other edges.
    static QMarginsF letterMargins() { return QMarginsF(25, 20, 20, 20); }

    // Dragged and drawn objects snap to a grid of this size (millimetres) and to the edges of the other
    // objects and of the page; the arrow keys move by it. With snapping off (or Alt held while
    // dragging) they go where the mouse puts them. The grid shows while snapping is on.
    void setGridSize(double mm);
    double gridSize() const { return grid_; }
    void setSnapping(bool on);
    bool snapping() const { return snapping_; }

    // The scale as a percentage of the real size on this screen.
    int zoomPercent() const;
    void setZoomPercent(int percent);

  Q_SIGNALS:
    void objectInserted(int index);
    void scaleChanged(double pixelsPerMm);
    // The mouse is over this point of the page (millimetres).
    void pointerMoved(QPointF mm);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // Ctrl and the wheel zoom.
    void wheelEvent(QWheelEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;

  private:
    enum class Drag { None, Move, Resize, Insert, Frame, Column, ColumnMove };
    QRectF handleRect(const QRectF& objectPixels, int handle) const;
    int handleAt(QPointF pixel) const;
    // The table and its column whose right border is under a point of the page ({-1, -1}: none).
    std::pair<int, int> columnBorderAt(QPointF pixel) const;
    // The table and its column whose title band is under a point of the page ({-1, -1}: none).
    std::pair<int, int> columnHeadAt(QPointF pixel) const;
    // A drag of a table's column border or of a column by its title begins.
    void beginColumnDrag(Drag drag, std::pair<int, int> column);
    // The column of a table across a point of the page, the first or last beyond its sides.
    int columnAcross(const LayoutObject& table, double xMm) const;
    QRectF objectPixels(const LayoutObject& o) const;
    QPointF snapped(QPointF mm, Qt::KeyboardModifiers modifiers);
    // A coordinate on the nearest edge within reach, else on the grid; the edge it met is shown.
    double snappedValue(double mm, Qt::Orientation orientation, Qt::KeyboardModifiers modifiers);
    // The shift of a moved group whose outline is `bounds`: its edges onto another's, else its top
    // left corner onto the grid.
    QPointF snappedShift(const QRectF& bounds, QPointF shift, Qt::KeyboardModifiers modifiers);
    // The edges of the unselected objects, the page and the margin guide across (x) or down (y).
    QVector<double> edgesToSnapTo(Qt::Orientation orientation) const;
    double onGrid(double mm) const { return std::round(mm / grid_) * grid_; }
    void paintGrid(QPainter& p, const QSizeF& area) const;
    // With Shift a line runs straight across or down from `from`.
    static QPointF straightened(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers);
    double realSizeScale() const;
    void invalidate();

    LayoutModel* model_;
    const ValueSet* samples_;
    QString folder_;
    double scale_ = 3.0;
    bool showSamples_ = false;
    std::optional<ObjectType> insertTool_;
    Drag drag_ = Drag::None;
    int handle_ = -1;
    std::pair<int, int> column_{-1, -1}; // the table and column whose border, or which, is dragged
    LayoutObject columnStart_;           // the table as it was when the drag began
    QPointF pressMm_;
    QRectF startRect_;
    QList<int> moving_;           // the objects a move drags
    QVector<QRectF> movingRects_; // where they were when it began
    QRectF frame_;                // the selection frame being drawn
    bool frameAdds_ = false;      // the frame adds to the selection (Shift or Ctrl)
    QRectF insertRect_;
    QMarginsF marginGuide_;
    double grid_ = 0.5;
    bool snapping_ = true;
    QVector<double> snapLinesX_, snapLinesY_; // the edges met during the drag under way
    QImage cache_;
    bool cacheValid_ = false;
};

} // namespace zv::report
