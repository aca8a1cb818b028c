#include "platform/report/output/collecting_sink.h"

#include <QBuffer>
#include <QFontInfo>

namespace zv::report
{
namespace
{

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString cssColor(const QColor& c)
{
    return c.alpha() == 0 ? QStringLiteral("transparent")
                          : QStringLiteral("rgba(%1,%2,%3,%4)")
                                .arg(c.red())
                                .arg(c.green())
                                .arg(c.blue())
                                .arg(c.alphaF());
}

QString placed(const QRectF& r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(mm(r.x()), mm(r.y()), mm(std::max(0.0, r.width())), mm(std::max(0.0, r.height())));
}

QString textStyle(const TextItem& t)
{
    QString s = placed(t.rect);
    s += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
             .arg(t.font.family().toHtmlEscaped(), QString::number(t.font.pointSizeF(), 'f', 1),
                  cssColor(t.color));
    if (t.font.bold())
        s += QStringLiteral("font-weight:bold;");
    if (t.font.italic())
        s += QStringLiteral("font-style:italic;");
    if (t.font.underline())
        s += QStringLiteral("text-decoration:underline;");
    if (t.flags & Qt::AlignRight)
        s += QStringLiteral("text-align:right;");
    else if (t.flags & Qt::AlignHCenter)
        s += QStringLiteral("text-align:center;");
    s += (t.flags & Qt::TextWordWrap) ? QStringLiteral("white-space:pre-wrap;")
                                      : QStringLiteral("white-space:pre;");
    if (t.flags & Qt::AlignVCenter)
        s += QStringLiteral("display:flex;flex-direction:column;justify-content:center;");
    else if (t.flags & Qt::AlignBottom)
        s += QStringLiteral("display:flex;flex-direction:column;justify-content:flex-end;");
    return s;
}

QString imageData(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

struct HtmlItemWriter {
    QString& out;
    ImageStore& images;
    QHash<QString, QString>& imageUris;

    void operator()(const TextItem& t)
    {
        out += QStringLiteral("<div class=\"o\" style=\"%1\"><span>%2</span></div>\n")
                   .arg(textStyle(t), t.text.toHtmlEscaped());
    }
    void operator()(const LineItem& l)
    {
        const QRectF box =
            QRectF(l.line.p1(), l.line.p2()).normalized().adjusted(-l.width, -l.width, l.width, l.width);
        out +=
            QStringLiteral(
                "<svg class=\"o\" style=\"%1\" viewBox=\"%2 %3 %4 %5\"><line x1=\"%6\" y1=\"%7\" x2=\"%8\" "
                "y2=\"%9\" stroke=\"%10\" stroke-width=\"%11\"/></svg>\n")
                .arg(placed(box))
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height())
                .arg(l.line.x1())
                .arg(l.line.y1())
                .arg(l.line.x2())
                .arg(l.line.y2())
                .arg(cssColor(l.color))
                .arg(l.width);
    }
    void operator()(const BoxItem& b)
    {
        QString style = placed(b.rect) +
                        QStringLiteral("box-sizing:border-box;background:%1;").arg(cssColor(b.fillColor));
        if (b.frameWidth > 0)
            style += QStringLiteral("border:%1 solid %2;").arg(mm(b.frameWidth), cssColor(b.frameColor));
        out += QStringLiteral("<div class=\"o\" style=\"%1\"></div>\n").arg(style);
    }
    void operator()(const ImageItem& i)
    {
        const QImage& img = images.image(i.source);
        if (img.isNull())
            return;
        auto it = imageUris.find(i.source);
        if (it == imageUris.end())
            it = imageUris.insert(i.source, imageData(img));
        out += QStringLiteral("<img class=\"o\" style=\"%1object-fit:%2;\" src=\"%3\">\n")
                   .arg(placed(i.rect),
                        i.keepAspectRatio ? QStringLiteral("contain") : QStringLiteral("fill"), it.value());
    }
};

} // namespace

bool HtmlSink::write(const std::vector<Page>& pages, ImageStore& images, const QString&)
{
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>%1</title>\n"
                       "<style>body{background:#888;margin:0;padding:8px}"
                       ".p{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;"
                       "page-break-after:always}.o{position:absolute;margin:0;overflow:hidden}"
                       "@media print{body{background:#fff;padding:0}.p{margin:0}}</style>\n"
                       "</head><body>\n")
            .arg(title_.toHtmlEscaped());
    QHash<QString, QString> imageUris;
    for (const Page& page : pages) {
        out += QStringLiteral("<div class=\"p\" style=\"width:%1;height:%2\">\n")
                   .arg(mm(page.width), mm(page.height));
        HtmlItemWriter writer{out, images, imageUris};
        for (const PageItem& item : page.items)
            std::visit(writer, item);
        out += QStringLiteral("</div>\n");
    }
    out += QStringLiteral("</body></html>\n");
    return writeBytes(out.toUtf8());
}

} // namespace zv::report
