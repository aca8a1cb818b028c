/*
 * Draws the layout page and turns mouse, wheel, key and drop events into changes of the
 * LayoutModel, whose signals in turn trigger the repaint. Positions are kept in millimetres and
 * become pixels only for painting and hit tests. A left press picks one Drag mode and records the
 * starting state, moves compute the result afresh from that state, and a release or cancelAction()
 * ends the mode. The rendered page is cached as an image, while the selection, grid, guides and
 * snap lines are painted over it each time.
 */
#include "platform/report/ui/designer/page_canvas.h"

#include "platform/print/page_painter.h"
#include "platform/report/ui/designer/design_render.h"
#include "platform/report/ui/designer/edge_snap.h"
#include "platform/report/ui/designer/layout_model.h"

#include "platform/report/ui/designer/name_list.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QWheelEvent>

namespace zv::report
{
namespace
{
constexpr int Margin = 20;         // pixels around the page
constexpr double HandleSize = 7;   // pixels
constexpr double SnapReach = 4;    // pixels from another object's edge that snap onto it
constexpr double MinGridSpace = 8; // pixels between the grid's dots
constexpr double MinSize = 1.0;    // millimetres
} // namespace

PageCanvas::PageCanvas(LayoutModel* model, const ValueSet* samples, QString layoutFolder, QWidget* parent)
    : QWidget(parent), model_(model), samples_(samples), folder_(std::move(layoutFolder))
{
    setObjectName(QStringLiteral("pageCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive only with a button held, and neither the hover
    // cursor nor pointerMoved would follow the mouse.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Dark);
    // A changed layout needs a new page image and perhaps a new size. The selection is painted
    // over the cached image, so a plain update() is enough for it.
    connect(model_, &LayoutModel::changed, this, &PageCanvas::invalidate);
    connect(model_, &LayoutModel::selectionChanged, this, qOverload<>(&QWidget::update));
}

// Drops the page image and fits the widget to the page and scale. The image is rendered again in
// the next paintEvent, so several calls before it cost one rendering.
void PageCanvas::invalidate()
{
    cacheValid_ = false;
    updateGeometry();
    resize(sizeHint());
    update();
}

void PageCanvas::setScale(double pixelsPerMm)
{
    // The equality test comes after the clamp, so zooming further at either limit neither renders
    // again nor emits scaleChanged.
    const double scale = std::clamp(pixelsPerMm, 0.5, 20.0);
    if (scale == scale_)
        return;
    scale_ = scale;
    invalidate();
    Q_EMIT scaleChanged(scale_);
}

double PageCanvas::realSizeScale() const
{
    return logicalDpiX() / 25.4;
}

int PageCanvas::zoomPercent() const
{
    // At 96 logical dpi the real size is 96 / 25.4 = 3.78 pixels per millimetre, so the initial
    // scale of 3.0 reads as 79 percent.
    return qRound(scale_ / realSizeScale() * 100);
}

void PageCanvas::setZoomPercent(int percent)
{
    // setScale() still applies its limits: at 96 dpi, 10 percent asks for 0.378, is raised to 0.5
    // and then reads back as 13 percent.
    setScale(realSizeScale() * percent / 100.0);
}

void PageCanvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event); // scrolls
        return;
    }
    // One event changes the scale by a factor of 1.1 whatever the size of its angle delta, so a
    // step in and a step out cancel each other except at the limits.
    setScale(event->angleDelta().y() > 0 ? scale_ * 1.1 : scale_ / 1.1);
    event->accept();
}

void PageCanvas::setMarginGuide(const QMarginsF& margins)
{
    marginGuide_ = margins;
    update();
}

void PageCanvas::setGridSize(double mm)
{
    grid_ = std::clamp(mm, 0.1, 50.0);
    update();
}

void PageCanvas::setSnapping(bool on)
{
    snapping_ = on;
    update();
}

// Keeps the larger of the two distances and takes the other coordinate from the fixed end. From
// (10, 10) to (40, 18) the result is (40, 10); equal distances give a horizontal line.
QPointF PageCanvas::straightened(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ShiftModifier))
        return to;
    const QPointF d = to - from;
    return std::abs(d.x()) >= std::abs(d.y()) ? QPointF(to.x(), from.y()) : QPointF(from.x(), to.y());
}

void PageCanvas::setShowSamples(bool on)
{
    showSamples_ = on;
    invalidate();
}

void PageCanvas::setInsertTool(std::optional<ObjectType> type)
{
    insertTool_ = type;
    setCursor(type ? Qt::CrossCursor : Qt::ArrowCursor);
}

bool PageCanvas::cancelAction()
{
    // The mode is cleared before the model is touched, so repaints and slots triggered by the
    // restoring calls no longer see a drag under way.
    const Drag drag = std::exchange(drag_, Drag::None);
    handle_ = -1;
    // Runs on every return below, after the old rectangles or columns have been put back, so the
    // restoring change still belongs to the gesture.
    const auto gestureEnds = qScopeGuard([this] { model_->endGesture(); });
    snapLinesX_.clear();
    snapLinesY_.clear();
    if (drag == Drag::Move) {
        model_->setObjectRects(moving_, movingRects_);
        return true;
    }
    if (drag == Drag::Resize && model_->selectedObject()) {
        model_->setObjectRect(model_->selected(), startRect_);
        return true;
    }
    if (drag == Drag::Column || drag == Drag::ColumnMove) {
        model_->updateObject(column_.first, columnStart_);
        return true;
    }
    // Reached for a drawing under way and for a tool that was chosen but not yet used. A selection
    // frame has nothing to restore and falls through to the last return.
    if (insertTool_) {
        setInsertTool(std::nullopt);
        update();
        return true;
    }
    return drag != Drag::None;
}

// Inverse of toPixel(). At scale 3 the pixel x 170 is (170 - 20) / 3 = 50 mm; points in the border
// around the page give coordinates below zero or beyond the page size.
QPointF PageCanvas::toMm(QPointF pixel) const
{
    return (pixel - QPointF(Margin, Margin)) / scale_;
}

QPointF PageCanvas::toPixel(QPointF mm) const
{
    return mm * scale_ + QPointF(Margin, Margin);
}

QSize PageCanvas::sizeHint() const
{
    const QSizeF area = model_->designArea();
    // The border is added on both sides and does not scale: a page of 210 x 297 mm at scale 3
    // needs 670 x 931 pixels.
    return QSize(qRound(area.width() * scale_) + 2 * Margin, qRound(area.height() * scale_) + 2 * Margin);
}

QRectF PageCanvas::objectPixels(const LayoutObject& o) const
{
    // The result is not normalized. A line drawn upwards or to the left has a negative height or
    // width, which keeps its start at the top left and its end at the bottom right; callers that
    // need an ordinary rectangle normalize it themselves.
    return QRectF(toPixel(o.rect.topLeft()), toPixel(o.rect.bottomRight()));
}

QRectF PageCanvas::handleRect(const QRectF& r, int handle) const
{
    // 0 top left, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom, 6 bottom left, 7 left
    static const double xs[] = {0, 0.5, 1, 1, 1, 0.5, 0, 0};
    static const double ys[] = {0, 0, 0, 0.5, 1, 1, 1, 0.5};
    // Each handle is a fraction of the width and height. For a rectangle from (100, 50) to (200,
    // 90), handle 3 is centred on (200, 70).
    const QPointF c(r.left() + xs[handle] * r.width(), r.top() + ys[handle] * r.height());
    return QRectF(c.x() - HandleSize / 2, c.y() - HandleSize / 2, HandleSize, HandleSize);
}

std::pair<int, int> PageCanvas::columnBorderAt(QPointF pixel) const
{
    constexpr double Reach = 3; // pixels either side of a border
    const auto& objects = model_->layout().objects;
    for (int i = 0; i < objects.size(); ++i) {
        const LayoutObject& o = objects[i];
        if (o.type != ObjectType::Table)
            continue;
        const QRectF r = objectPixels(o).normalized();
        if (pixel.y() < r.top() || pixel.y() > r.bottom())
            continue;
        // Borders are running sums of the column widths from the table's left edge. With the edge
        // at 20 mm and widths of 30 and 40, they lie at 50 and 90 mm, which at scale 3 are pixels
        // 170 and 290. The left edge itself is not a border.
        double x = o.rect.left();
        for (int c = 0; c < o.table.columns.size(); ++c) {
            x += o.table.columns[c].width;
            if (std::abs(toPixel(QPointF(x, 0)).x() - pixel.x()) <= Reach)
                return {i, c};
        }
    }
    return {-1, -1};
}

std::pair<int, int> PageCanvas::columnHeadAt(QPointF pixel) const
{
    const QPointF mm = toMm(pixel);
    const auto& objects = model_->layout().objects;
    // Goes from the last object to the first, so where header bands overlap the later table is
    // found. Tables without columns are skipped, which keeps columnAcross() from returning -1
    // here.
    for (int i = objects.size() - 1; i >= 0; --i) {
        const LayoutObject& o = objects[i];
        if (o.type != ObjectType::Table || o.table.columns.isEmpty())
            continue;
        const QRectF r = o.rect.normalized();
        if (mm.x() < r.left() || mm.x() > r.right() || mm.y() < r.top() ||
            mm.y() > r.top() + o.table.headerHeight)
            continue;
        return {i, columnAcross(o, mm.x())};
    }
    return {-1, -1};
}

// A border belongs to the column on its right. With the left edge at 20 and widths of 30 and 40, x
// = 49.9 gives column 0, 50 gives 1, 5 gives 0 and 200 gives 1. A table without columns gives -1.
int PageCanvas::columnAcross(const LayoutObject& table, double xMm) const
{
    double right = table.rect.left();
    for (int c = 0; c < table.table.columns.size(); ++c) {
        right += table.table.columns[c].width;
        if (xMm < right)
            return c;
    }
    return int(table.table.columns.size()) - 1;
}

int PageCanvas::handleAt(QPointF pixel) const
{
    const LayoutObject* o = model_->selectedObject();
    if (!o)
        return -1;
    const QRectF r = objectPixels(*o);
    for (int h = 0; h < 8; ++h) {
        // A line has handles only at its two ends, which are the corners 0 and 4.
        if (o->type == ObjectType::Line && h != 0 && h != 4)
            continue;
        // The sensitive area is two pixels larger on each side than the drawn square, 11 instead
        // of 7. On a small object these areas overlap and the lowest handle number wins.
        if (handleRect(r, h).adjusted(-2, -2, 2, 2).contains(pixel))
            return h;
    }
    return -1;
}

QVector<double> PageCanvas::edgesToSnapTo(Qt::Orientation orientation) const
{
    const bool across = orientation == Qt::Horizontal;
    const QSizeF area = model_->designArea();
    QVector<double> edges{0, across ? area.width() : area.height()};
    if (!marginGuide_.isNull())
        edges << (across ? marginGuide_.left() : marginGuide_.top())
              << (across ? area.width() - marginGuide_.right() : area.height() - marginGuide_.bottom());
    const auto& objects = model_->layout().objects;
    for (int i = 0; i < objects.size(); ++i) {
        // Selected objects are left out because they are the ones being dragged or resized;
        // otherwise their own current edges would hold them in place.
        if (model_->isSelected(i))
            continue;
        const QRectF r = objects[i].rect.normalized();
        edges << (across ? r.left() : r.top()) << (across ? r.right() : r.bottom());
    }
    return edges;
}

double PageCanvas::snappedValue(double mm, Qt::Orientation orientation, Qt::KeyboardModifiers modifiers)
{
    if (!snapping_ || (modifiers & Qt::AltModifier))
        return mm;
    // The reach is fixed in pixels and converted here, so snapping feels the same at every zoom: 4
    // pixels are 1.33 mm at scale 3. An edge within reach takes precedence over the grid.
    const EdgeSnap edge = snapToEdges({mm}, edgesToSnapTo(orientation), SnapReach / scale_);
    if (!edge.target)
        return onGrid(mm);
    (orientation == Qt::Horizontal ? snapLinesX_ : snapLinesY_).append(*edge.target);
    return *edge.target;
}

QPointF PageCanvas::snapped(QPointF mm, Qt::KeyboardModifiers modifiers)
{
    return QPointF(snappedValue(mm.x(), Qt::Horizontal, modifiers),
                   snappedValue(mm.y(), Qt::Vertical, modifiers));
}

QPointF PageCanvas::snappedShift(const QRectF& bounds, QPointF shift, Qt::KeyboardModifiers modifiers)
{
    if (!snapping_ || (modifiers & Qt::AltModifier))
        return shift;
    const QRectF r = bounds.translated(shift);
    const double reach = SnapReach / scale_;
    // Each axis is decided on its own, so a group can meet an edge across and the grid down.
    // Either side of the group may meet an edge.
    const EdgeSnap x = snapToEdges({r.left(), r.right()}, edgesToSnapTo(Qt::Horizontal), reach);
    const EdgeSnap y = snapToEdges({r.top(), r.bottom()}, edgesToSnapTo(Qt::Vertical), reach);
    if (x.target)
        snapLinesX_.append(*x.target);
    if (y.target)
        snapLinesY_.append(*y.target);
    // The correction is added to the mouse's shift. With a left edge at 10.2, a shift of 3.1, a
    // grid of 0.5 and no edge near, 13.3 goes to 13.5 and the shift becomes 3.3.
    return shift + QPointF(x.target ? x.shift : onGrid(r.left()) - r.left(),
                           y.target ? y.shift : onGrid(r.top()) - r.top());
}

void PageCanvas::paintGrid(QPainter& p, const QSizeF& area) const
{
    // every grid point when they lie far enough apart, else every n-th
    const double step = grid_ * std::ceil(MinGridSpace / (grid_ * scale_));
    QVector<QPointF> dots;
    for (double y = step; y < area.height(); y += step)
        for (double x = step; x < area.width(); x += step)
            dots.append(toPixel(QPointF(x, y)));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawPoints(dots.constData(), int(dots.size()));
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QSizeF area = model_->designArea();
    const QRectF pageRect(toPixel(QPointF(0, 0)), toPixel(QPointF(area.width(), area.height())));
    if (!cacheValid_) {
        // A null value set stands for showing the inserted names instead of the sample contents.
        const Page page = renderDesignArea(model_->layout(), folder_, showSamples_ ? samples_ : nullptr);
        ImageStore images;
        // The resolution is passed in dots per inch, so scale 3 becomes 76.2 and the image matches
        // the page rectangle pixel for pixel apart from rounding.
        cache_ = print::renderPageImage(page, scale_ * 25.4, images);
        cacheValid_ = true;
    }
    p.fillRect(pageRect.translated(3, 3), QColor(60, 60, 60));
    p.drawImage(pageRect.topLeft(), cache_);
    if (snapping_)
        paintGrid(p, area);
    if (!marginGuide_.isNull()) {
        p.setPen(QPen(QColor(120, 160, 220), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        const QRectF inner = QRectF(QPointF(0, 0), area).marginsRemoved(marginGuide_);
        p.drawRect(QRectF(toPixel(inner.topLeft()), toPixel(inner.bottomRight())));
    }

    // Every object's outline, so that empty texts and tables can be found.
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto& objects = model_->layout().objects;
    for (int i = 0; i < objects.size(); ++i) {
        const LayoutObject& o = objects[i];
        if (o.type == ObjectType::Line)
            continue;
        // Leaving the area outranks the colour by type: such an object gets a solid red frame
        // instead of a dotted one.
        const bool outside = !model_->liesInArea(o);
        p.setPen(QPen(outside                       ? QColor(220, 0, 0)
                      : o.type == ObjectType::Table ? QColor(0, 120, 215)
                                                    : QColor(170, 170, 170),
                      outside ? 2 : 1, outside ? Qt::SolidLine : Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(objectPixels(o));
        if (o.type == ObjectType::Picture) {
            // the frame says where the picture comes from
            const QString source = !o.pictureVariable.isEmpty() ? QChar('{') + o.pictureVariable + QChar('}')
                                   : !o.pictureFile.isEmpty()   ? o.pictureFile.section(QChar('/'), -1)
                                                                : QStringLiteral("(kein Bild)");
            p.setPen(QColor(90, 90, 90));
            p.drawText(objectPixels(o).adjusted(3, 2, -3, -2),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, source);
        }
    }
    // Lines that leave the area are marked too.
    for (const LayoutObject& o : objects)
        if (o.type == ObjectType::Line && !model_->liesInArea(o)) {
            p.setPen(QPen(QColor(220, 0, 0), 2));
            p.drawLine(toPixel(o.rect.topLeft()), toPixel(o.rect.bottomRight()));
        }
    if (const LayoutObject* o = model_->selectedObject()) {
        const QRectF r = objectPixels(*o);
        p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
        if (o->type != ObjectType::Line)
            p.drawRect(r);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // The same choice of handles as in handleAt(); the two must agree, or a visible handle
        // could not be grasped.
        for (int h = 0; h < 8; ++h)
            if (o->type != ObjectType::Line || h == 0 || h == 4)
                p.drawRect(handleRect(r, h));
    }
    // the other selected objects: a frame without handles
    p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    for (int i : model_->selection())
        if (i != model_->selected())
            p.drawRect(objectPixels(objects[i]).normalized().adjusted(-2, -2, 2, 2));
    if (drag_ == Drag::Frame) {
        p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DotLine));
        p.setBrush(QColor(0, 120, 215, 30));
        p.drawRect(QRectF(toPixel(frame_.topLeft()), toPixel(frame_.bottomRight())).normalized());
    }
    p.setPen(QPen(QColor(220, 0, 180), 1));
    for (const double x : snapLinesX_)
        p.drawLine(toPixel(QPointF(x, 0)), toPixel(QPointF(x, area.height())));
    for (const double y : snapLinesY_)
        p.drawLine(toPixel(QPointF(0, y)), toPixel(QPointF(area.width(), y)));
    if (drag_ == Drag::Insert) {
        p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toPixel(insertRect_.topLeft()), toPixel(insertRect_.bottomRight())));
    }
}

void PageCanvas::beginColumnDrag(Drag drag, std::pair<int, int> column)
{
    drag_ = drag;
    column_ = column;
    // The whole object is copied before anything changes, because cancelAction() puts it back as
    // one piece, column widths and order included.
    columnStart_ = model_->layout().objects[column.first];
    model_->select(column.first);
    model_->beginGesture();
}

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    // Ignored while a drag is under way, since changing the selection then would redirect a
    // resize, which acts on the selected object.
    if (event->button() == Qt::RightButton && drag_ == Drag::None) {
        model_->select(model_->objectAt(toMm(event->position()))); // the context menu acts on it
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    const QPointF pixel = event->position();
    pressMm_ = toMm(pixel);
    if (insertTool_) {
        drag_ = Drag::Insert;
        // The starting corner is snapped as well, so both corners of the new object can lie on
        // edges or the grid.
        pressMm_ = snapped(pressMm_, event->modifiers());
        insertRect_ = QRectF(pressMm_, pressMm_);
        update();
        return;
    }
    // The order of these tests settles overlaps. Handles come first because they reach over the
    // object and its neighbours, then column borders, then header bands, and only then whole
    // objects. A table is therefore moved by its body, not by its header.
    if (const int h = handleAt(pixel); h >= 0) {
        drag_ = Drag::Resize;
        handle_ = h;
        startRect_ = model_->selectedObject()->rect;
        model_->beginGesture();
        return;
    }
    if (const auto border = columnBorderAt(pixel); border.first >= 0) {
        beginColumnDrag(Drag::Column, border);
        return;
    }
    // With Shift or Ctrl held a press on the header falls through to the code below, so that a
    // table can be added to the selection there too.
    if (const auto head = columnHeadAt(pixel);
        head.first >= 0 && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        beginColumnDrag(Drag::ColumnMove, head);
        return;
    }
    const int hit = model_->objectAt(toMm(pixel));
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (hit < 0) {
        // an empty place: a selection frame begins
        if (!adding)
            model_->select(-1);
        drag_ = Drag::Frame;
        frameAdds_ = adding;
        frame_ = QRectF(toMm(pixel), QSizeF());
        return;
    }
    if (adding) {
        model_->toggleSelected(hit);
        return;
    }
    // Pressing an object that is already selected leaves the selection alone; selecting it afresh
    // would break up the group that is about to be moved.
    if (!model_->isSelected(hit))
        model_->select(hit);
    drag_ = Drag::Move;
    model_->beginGesture();
    // The indices and rectangles are parallel lists. Both the move and its cancelling rely on
    // them, so the object order must not change during the drag.
    moving_ = model_->selection();
    movingRects_.clear();
    for (int i : moving_)
        movingRects_.append(model_->layout().objects[i].rect);
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pixel = event->position();
    Q_EMIT pointerMoved(toMm(pixel));
    // No button drag is under way, so only the cursor is chosen, in the order in which a press
    // would test. An active drawing tool keeps its cross.
    if (drag_ == Drag::None) {
        const int h = handleAt(pixel);
        static const Qt::CursorShape shapes[] = {
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        if (!insertTool_)
            setCursor(h >= 0                             ? shapes[h]
                      : columnBorderAt(pixel).first >= 0 ? Qt::SplitHCursor
                                                         : Qt::ArrowCursor);
        return;
    }
    snapLinesX_.clear();
    snapLinesY_.clear();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The distance is measured from the press, not from the previous event, and is applied to the
    // recorded rectangles. Snapping corrections therefore never add up, and the object can leave
    // an edge again.
    QPointF delta = toMm(pixel) - pressMm_;
    switch (drag_) {
    case Drag::Move: {
        QRectF bounds;
        for (const QRectF& r : movingRects_)
            bounds |= r.normalized();
        delta = snappedShift(bounds, delta, modifiers);
        // What lay on the page stays on it.
        const QRectF area(QPointF(0, 0), model_->designArea());
        // Tests the bounds from the start of the drag and limits the shift after snapping, so the
        // page has the last word. For bounds from 10 to 60 on a page 210 wide, the shift stays
        // between -10 and 150.
        if (area.contains(bounds)) {
            delta.setX(std::clamp(delta.x(), area.left() - bounds.left(), area.right() - bounds.right()));
            delta.setY(std::clamp(delta.y(), area.top() - bounds.top(), area.bottom() - bounds.bottom()));
        }
        QVector<QRectF> rects = movingRects_;
        for (QRectF& r : rects)
            r.translate(delta);
        model_->setObjectRects(moving_, rects);
        break;
    }
    case Drag::Frame:
        frame_ = QRectF(frame_.topLeft(), toMm(pixel));
        update();
        break;
    case Drag::Resize: {
        QRectF r = startRect_;
        const LayoutObject* o = model_->selectedObject();
        if (o && o->type == ObjectType::Line) {
            // Snapping comes before straightening, so with Shift the end takes its fixed
            // coordinate exactly from the other end, even if that lies off the grid.
            if (handle_ == 0)
                r.setTopLeft(
                    straightened(r.bottomRight(), snapped(r.topLeft() + delta, modifiers), modifiers));
            else
                r.setBottomRight(
                    straightened(r.topLeft(), snapped(r.bottomRight() + delta, modifiers), modifiers));
        } else {
            const auto edge = [&](double mm, Qt::Orientation o) { return snappedValue(mm, o, modifiers); };
            // The handle numbers say which sides move, and a corner moves two. The opposite side
            // limits each one, so the rectangle cannot turn over: on an object from 20 to 60,
            // dragging the left side to 75 stops at 59.
            if (handle_ == 0 || handle_ == 6 || handle_ == 7)
                r.setLeft(std::min(edge(r.left() + delta.x(), Qt::Horizontal), r.right() - MinSize));
            if (handle_ >= 2 && handle_ <= 4)
                r.setRight(std::max(edge(r.right() + delta.x(), Qt::Horizontal), r.left() + MinSize));
            if (handle_ <= 2)
                r.setTop(std::min(edge(r.top() + delta.y(), Qt::Vertical), r.bottom() - MinSize));
            if (handle_ >= 4 && handle_ <= 6)
                r.setBottom(std::max(edge(r.bottom() + delta.y(), Qt::Vertical), r.top() + MinSize));
        }
        model_->setObjectRect(model_->selected(), r);
        break;
    }
    case Drag::Insert: {
        const QPointF mm = snapped(toMm(pixel), modifiers);
        insertRect_ =
            QRectF(pressMm_, insertTool_ == ObjectType::Line ? straightened(pressMm_, mm, modifiers) : mm);
        update();
        break;
    }
    case Drag::Column:
        model_->moveColumnBorder(column_.first, column_.second,
                                 snappedValue(toMm(pixel).x(), Qt::Horizontal, modifiers));
        break;
    case Drag::ColumnMove: {
        const int to = columnAcross(model_->layout().objects[column_.first], toMm(pixel).x());
        if (to != column_.second) {
            model_->moveColumn(column_.first, column_.second, to);
            // The index must follow the column to its new place, or the next event would move
            // whichever column took the old one. Events over the same column change nothing.
            column_.second = to;
        }
        break;
    }
    case Drag::None:
        break;
    }
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    snapLinesX_.clear();
    snapLinesY_.clear();
    update();
    // Runs for every left release, also after frames and drawings, which began no gesture, so
    // endGesture() has to accept a call without a matching beginGesture().
    model_->endGesture();
    if (drag_ == Drag::Insert && insertTool_) {
        const ObjectType type = *insertTool_;
        QRectF r = type == ObjectType::Line ? insertRect_ : insertRect_.normalized();
        // One side that is too short is enough to replace both: a text drawn 60 x 0.5 mm becomes
        // 50 x 6. The top left corner stays where it is.
        if (type != ObjectType::Line && (r.width() < MinSize || r.height() < MinSize))
            r.setSize(type == ObjectType::Text ? QSizeF(50, 6) : QSizeF(40, 20)); // a click: the usual size
        if (type == ObjectType::Line && QLineF(r.topLeft(), r.bottomRight()).length() < MinSize)
            r.setSize(QSizeF(50, 0));
        // The tool and mode are reset before the object is added, so slots of the model and of
        // objectInserted find the canvas idle. The type was copied above because this call clears
        // it.
        setInsertTool(std::nullopt);
        drag_ = Drag::None;
        Q_EMIT objectInserted(model_->addObject(type, r));
        return;
    }
    if (drag_ == Drag::Frame) {
        const QRectF frame = frame_.normalized();
        QList<int> chosen = frameAdds_ ? model_->selection() : QList<int>();
        const auto& objects = model_->layout().objects;
        for (int i = 0; i < objects.size(); ++i) {
            const QRectF r = objects[i].rect.normalized();
            // An exactly horizontal or vertical line has no height or width, and
            // QRectF::intersects() is false for such a rectangle. The extra 0.01 mm gives it an
            // area; the contains() test avoids duplicates when adding.
            if (!chosen.contains(i) && frame.intersects(r.adjusted(-0.01, -0.01, 0.01, 0.01)))
                chosen.append(i);
        }
        model_->selectObjects(chosen);
        update();
    }
    drag_ = Drag::None;
    handle_ = -1;
}

void PageCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(NameList::mimeType()))
        event->acceptProposedAction();
}

void PageCanvas::dropEvent(QDropEvent* event)
{
    // Data without this format yields an empty name, so such a drop is left unaccepted.
    const QString name = QString::fromUtf8(event->mimeData()->data(NameList::mimeType()));
    if (name.isEmpty())
        return;
    model_->addNameText(snapped(toMm(event->position()), event->modifiers()), name);
    event->acceptProposedAction();
}

void PageCanvas::keyPressEvent(QKeyEvent* event)
{
    const int index = model_->selected();
    if (event->key() == Qt::Key_Escape) {
        QWidget::keyPressEvent(event); // the window cancels or clears the selection
        return;
    }
    if (index < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The keys shift by a step and do not round, so an object off the grid keeps its offset: with
    // a grid of 0.5, one at 10.2 goes to 10.7. Shift makes the step 5 mm whatever the grid.
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 5.0 : grid_;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Delete:
        model_->removeSelection();
        return;
    case Qt::Key_Left:
        delta = QPointF(-step, 0);
        break;
    case Qt::Key_Right:
        delta = QPointF(step, 0);
        break;
    case Qt::Key_Up:
        delta = QPointF(0, -step);
        break;
    case Qt::Key_Down:
        delta = QPointF(0, step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QList<int> all = model_->selection();
    QVector<QRectF> rects;
    for (int i : all)
        rects.append(model_->layout().objects[i].rect.translated(delta));
    // All rectangles go to the model in one call, in the order of their indices, so the group
    // keeps its arrangement.
    model_->setObjectRects(all, rects);
}

} // namespace zv::report
