#include "platform/print/page_painter.h"

#include <QPainter>

namespace zv::print
{

namespace
{

QRectF toDevice(const QRectF& r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

QRectF fitted(const QRectF& box, const QSizeF& size)
{
    if (size.isEmpty())
        return box;
    QSizeF s = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.x() + (box.width() - s.width()) / 2, box.y() + (box.height() - s.height()) / 2,
                  s.width(), s.height());
}

struct ItemPainter {
    QPainter& p;
    double k;
    ImageStore& images;
    QFont currentFont;
    bool fontSet = false;

    void setFont(const QFont& font)
    {
        if (!fontSet || !(font == currentFont)) {
            p.setFont(font);
            currentFont = font;
            fontSet = true;
        }
    }
    void operator()(const TextItem& t)
    {
        p.setPen(t.color);
        if (t.font.pixelSize() > 0) {
            // Sized in page units: drawn in page units, scaled as a whole.
            p.save();
            p.scale(k, k);
            p.setFont(t.font);
            p.drawText(t.rect, t.flags, t.text);
            p.restore();
            fontSet = false;
            return;
        }
        setFont(t.font);
        p.drawText(toDevice(t.rect, k), t.flags, t.text);
    }
    void operator()(const LineItem& l)
    {
        p.setPen(QPen(l.color, std::max(l.width * k, 1.0), Qt::SolidLine, l.cap));
        p.drawLine(QLineF(l.line.p1() * k, l.line.p2() * k));
    }
    void operator()(const BoxItem& b)
    {
        p.setPen(b.frameWidth > 0 ? QPen(b.frameColor, std::max(b.frameWidth * k, 1.0)) : QPen(Qt::NoPen));
        p.setBrush(b.fillColor.alpha() > 0 ? QBrush(b.fillColor) : QBrush(Qt::NoBrush));
        p.drawRect(toDevice(b.rect, k));
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ImageItem& i)
    {
        const QImage& img = images.image(i.source);
        if (img.isNull())
            return;
        const QRectF box = toDevice(i.rect, k);
        p.drawImage(i.keepAspectRatio ? fitted(box, img.size()) : box, img);
    }
};

} // namespace

void paintPage(QPainter& painter, const Page& page, double dotsPerUnit, ImageStore& images)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    ItemPainter ip{painter, dotsPerUnit, images, {}, false};
    for (const PageItem& item : page.items)
        std::visit(ip, item);
    painter.restore();
}

QImage renderPageImage(const Page& page, double dpi, ImageStore& images)
{
    const double k = dpi / page.unitsPerInch;
    QImage image(qMax(1, qRound(page.width * k)), qMax(1, qRound(page.height * k)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, k, images);
    painter.end();
    return image;
}

} // namespace zv::print
