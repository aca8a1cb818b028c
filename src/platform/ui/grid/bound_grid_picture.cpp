#include "platform/ui/grid/bound_grid_picture.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <cstring>
#include <memory>

namespace zv::ui
{

namespace
{

// At most this many bytes of pictures are kept.
constexpr qsizetype kKeptBytes = 4 * 1024 * 1024;

QCache<QByteArray, QImage>& keptPictures()
{
    static QCache<QByteArray, QImage> pictures(kKeptBytes);
    return pictures;
}

bool wholeImageOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

bool drawsPartsFromPictures(const QStyle& style)
{
    return std::strcmp(style.metaObject()->className(), "QFusionStyle") == 0;
}

LookKey::LookKey(const char* part) : bytes_(part)
{
    bytes_.reserve(1024);
}

LookKey& LookKey::add(const QString& text)
{
    add(text.size());
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    return *this;
}

LookKey& LookKey::add(const LookKey& part)
{
    bytes_.append(part.bytes_);
    return *this;
}

bool LookKey::addColours(const QPalette& palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern)
                return false;
            add(brush.color().rgba64());
        }
    }
    return true;
}

bool drawKeptPicture(QPainter& painter, const QPaintDevice& shownOn, QPoint at, QSize size,
                     const LookKey& key, const std::function<void(QPainter&)>& draw)
{
    if (const QImage* kept = keptPictures().object(key.bytes())) {
        painter.drawImage(at, *kept);
        return true;
    }
    const qreal pixelRatio = shownOn.devicePixelRatioF();
    auto picture = std::make_unique<QImage>(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture->setDevicePixelRatio(pixelRatio);
    if (picture->isNull() || picture->logicalDpiX() != shownOn.logicalDpiX() ||
        picture->logicalDpiY() != shownOn.logicalDpiY())
        return false;
    picture->fill(Qt::transparent);
    {
        QPainter onPicture(picture.get());
        draw(onPicture);
    }
    if (!wholeImageOpaque(*picture))
        return false;
    // Kept without its alpha channel, which holds nothing: the painter then copies its pixels instead
    // of testing each for blending.
    picture->convertTo(QImage::Format_RGB32);
    painter.drawImage(at, *picture);
    const qsizetype bytes = picture->sizeInBytes();
    keptPictures().insert(key.bytes(), picture.release(), bytes); // the cache owns it
    return true;
}

bool drawsPicturesAsParts(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace zv::ui
