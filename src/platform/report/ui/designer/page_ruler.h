#pragma once

#include <QWidget>

namespace zv::report
{

class PageCanvas;

// A ruler in millimetres along the top or the left of the designer's page; it follows the zoom and
// the scrolling of the page, with a number every centimetre (or more when zoomed far out).
class PageRuler : public QWidget
{
    Q_OBJECT
  public:
    PageRuler(Qt::Orientation orientation, PageCanvas* canvas, QWidget* parent = nullptr);

    // Where a millimetre of the page lies along the ruler (pixels).
    double pixelAt(double mm) const;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Qt::Orientation orientation_;
    PageCanvas* canvas_;
};

} // namespace zv::report
