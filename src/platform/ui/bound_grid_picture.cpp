/*
 * Draws parts of a grid from pictures held in the application's pixmap cache. `LookKey` gathers
 * the bytes that tell one look from another and turns them into the cache's key; `drawKeptPicture`
 * finds the picture under it or makes and keeps it. Where a function here returns false, nothing
 * has been painted yet, so a caller can still draw the part directly.
 */
#include "platform/ui/bound_grid_picture.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <cstring>

namespace zv::ui
{

namespace
{

// Reads each pixel as a 32-bit `QRgb`, so the image must already be in such a format.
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

// The class name must match exactly: a style that wraps Fusion under a class name of its own gives
// false.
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
    // The length goes first, so that "ab" then "c" differs from "a" then "bc".
    add(text.size());
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    return *this;
}

bool LookKey::addColours(const QPalette& palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            // A gradient or texture isn't described by its colour alone; two different looks would
            // share one key.
            if (brush.style() != Qt::SolidPattern)
                return false;
            add(brush.color().rgba64());
        }
    }
    return true;
}

QString LookKey::text() const
{
    return QStringLiteral("zv-grid-part-") + QLatin1String(bytes_.toBase64());
}

// A picture found is drawn unchecked, so `key` must cover whatever affects it, the size and pixel
// ratio included.
bool drawKeptPicture(QPainter& painter, const QPaintDevice& shownOn, QPoint at, QSize size,
                     const QString& key, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        const qreal pixelRatio = shownOn.devicePixelRatioF();
        picture = QPixmap(size * pixelRatio);
        picture.setDevicePixelRatio(pixelRatio);
        // Text is laid out by the device's resolution, so at another one the picture would differ
        // from direct drawing.
        if (picture.logicalDpiX() != shownOn.logicalDpiX() || picture.logicalDpiY() != shownOn.logicalDpiY())
            return false;
        picture.fill(Qt::transparent);
        {
            // The block ends the painter before the picture is read below.
            QPainter onPicture(&picture);
            draw(onPicture);
        }
        // A pixel left partly transparent would let the background through, so such a picture is
        // neither drawn nor kept.
        if (!wholeImageOpaque(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)))
            return false;
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(at, picture);
    return true;
}

bool drawsPicturesAsParts(const QPainter& painter)
{
    // Only whole-pixel shifts pass: an offset of 10 does, 10.5 would resample the picture.
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace zv::ui
