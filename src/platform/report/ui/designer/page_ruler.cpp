#include "platform/report/ui/designer/page_ruler.h"

#include "platform/report/ui/designer/page_canvas.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace zv::report
{
namespace
{
constexpr int Thickness = 22;        // pixels
constexpr double MinTickSpace = 4;   // pixels between the finest marks
constexpr double MinLabelSpace = 36; // pixels between numbers
} // namespace

PageRuler::PageRuler(Qt::Orientation orientation, PageCanvas* canvas, QWidget* parent)
    : QWidget(parent), orientation_(orientation), canvas_(canvas)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("topRuler") : QStringLiteral("leftRuler"));
    if (orientation == Qt::Horizontal)
        setFixedHeight(Thickness);
    else
        setFixedWidth(Thickness);
    // scrolling moves the page, zooming resizes it
    canvas_->installEventFilter(this);
    connect(canvas_, &PageCanvas::scaleChanged, this, qOverload<>(&QWidget::update));
}

QSize PageRuler::sizeHint() const
{
    return QSize(Thickness, Thickness);
}

bool PageRuler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        update();
    return QWidget::eventFilter(watched, event);
}

double PageRuler::pixelAt(double mm) const
{
    const QPointF onCanvas = canvas_->toPixel(QPointF(mm, mm));
    const QPointF here = mapFromGlobal(canvas_->mapToGlobal(onCanvas));
    return orientation_ == Qt::Horizontal ? here.x() : here.y();
}

void PageRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const bool across = orientation_ == Qt::Horizontal;
    const double scale = canvas_->scale();
    // the finest mark and the numbered one, spaced enough to be read
    double step = 1;
    for (const double s : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if ((step = s) * scale >= MinTickSpace)
            break;
    double labelStep = 10;
    for (const double s : {10.0, 20.0, 50.0, 100.0})
        if ((labelStep = s) * scale >= MinLabelSpace)
            break;
    const double length = across ? width() : height();
    const double origin = pixelAt(0);
    const int first = int(std::floor(-origin / scale / step));
    const int last = int(std::ceil((length - origin) / scale / step));
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    p.setFont(small);
    p.setPen(palette().windowText().color());
    for (int i = first; i <= last; ++i) {
        const double mm = i * step;
        const double at = std::round(origin + mm * scale) + 0.5;
        const bool numbered = std::fmod(std::abs(mm), labelStep) < 1e-6;
        const bool half = std::fmod(std::abs(mm), 5.0) < 1e-6;
        const double mark = numbered ? Thickness * 0.6 : half ? Thickness * 0.35 : Thickness * 0.2;
        if (across)
            p.drawLine(QPointF(at, Thickness), QPointF(at, Thickness - mark));
        else
            p.drawLine(QPointF(Thickness, at), QPointF(Thickness - mark, at));
        if (!numbered)
            continue;
        const QString number = QString::number(qRound(mm / 10)); // centimetres, as on a paper ruler
        const double textTop = small.pointSizeF() + 2;
        p.drawText(across ? QPointF(at + 2, textTop) : QPointF(2, at + textTop + 1), number);
    }
    p.drawLine(across ? QLineF(0, Thickness - 0.5, length, Thickness - 0.5)
                      : QLineF(Thickness - 0.5, 0, Thickness - 0.5, length));
}

} // namespace zv::report
