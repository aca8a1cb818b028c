#include "support/drawn_both_ways.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace zv::test
{

QImage drawnOnWindowColour(QWidget& window, const QRegion& region)
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(window.palette().window().color());
    window.render(&image, QPoint(), region.isEmpty() ? QRegion(window.rect()) : region,
                  QWidget::DrawChildren);
    return image;
}

std::pair<QImage, QImage> drawnBothWays(QWidget& window, const std::vector<QWidget*>& parts, QStyle* usual,
                                        const QRegion& region)
{
    const QImage shown = drawnOnWindowColour(window, region);
    QProxyStyle fusionItself(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QWidget* part : parts)
        part->setStyle(&fusionItself);
    const QImage itself = drawnOnWindowColour(window, region);
    for (QWidget* part : parts)
        part->setStyle(usual);
    return {shown, itself};
}

} // namespace zv::test
