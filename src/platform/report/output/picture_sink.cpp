#include "platform/report/output/picture_sink.h"

#include "platform/print/page_painter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

namespace zv::report
{

QString pageFileName(const QString& file, int page)
{
    if (page <= 1)
        return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_%1").arg(page) + suffix);
}

PictureSink::PictureSink(Kind kind, const QString& file, const QString& title)
    : kind_(kind), file_(file), title_(title)
{
}

bool PictureSink::addPage(const Page& page, ImageStore& images)
{
    ++pages_;
    const QString path = pageFileName(file_, pages_);
    bool ok = false;
    if (kind_ == Kind::Svg) {
        constexpr double dpi = 96.0;
        const double k = dpi / 25.4;
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setTitle(title_);
        svg.setResolution(int(dpi));
        svg.setSize(QSize(qRound(page.width * k), qRound(page.height * k)));
        svg.setViewBox(QRectF(0, 0, page.width * k, page.height * k));
        QPainter painter;
        ok = painter.begin(&svg);
        if (ok) {
            print::paintPage(painter, page, k, images);
            ok = painter.end();
        }
    } else {
        const QImage image = print::renderPageImage(page, 150.0, images);
        ok = image.save(path, kind_ == Kind::Jpeg ? "JPEG" : "BMP", kind_ == Kind::Jpeg ? 90 : -1);
    }
    if (!ok) {
        error_ = QStringLiteral("Die Bilddatei \"%1\" kann nicht geschrieben werden.").arg(path);
        return false;
    }
    files_ << path;
    return true;
}

} // namespace zv::report
