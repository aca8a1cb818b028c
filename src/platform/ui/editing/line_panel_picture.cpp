#include "platform/ui/editing/line_panel_picture.h"

#include "platform/ui/editing/own_look.h"
#include "platform/ui/grid/bound_grid_picture.h"

#include <QAbstractSpinBox>
#include <QCache>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QStyleOptionFrame>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zv::ui
{

namespace
{

// The pixels of a look that the style leaves see-through, and the colour beneath them the look was
// last drawn over.
struct SeeThrough {
    std::vector<QPoint> pixels;
    QRgb lastBeneath = 0xff000000u; // any opaque colour serves while none of the pixels is drawn
};

QCache<QByteArray, SeeThrough>& seeThroughOfLooks()
{
    static QCache<QByteArray, SeeThrough> looks(64 * 1024); // counted in pixels
    return looks;
}

SeeThrough* seeThroughOf(const QByteArray& look, QSize size, const std::function<void(QPainter&)>& draw)
{
    if (SeeThrough* kept = seeThroughOfLooks().object(look))
        return kept;
    QImage alone(size, QImage::Format_ARGB32_Premultiplied);
    if (alone.isNull())
        return nullptr;
    alone.fill(Qt::transparent);
    {
        QPainter onAlone(&alone);
        draw(onAlone);
    }
    auto found = std::make_unique<SeeThrough>();
    for (int y = 0; y < alone.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                found->pixels.emplace_back(x, y);
        }
    }
    const qsizetype cost = qsizetype(found->pixels.size()) + 1;
    if (cost > seeThroughOfLooks().maxCost())
        return nullptr;
    SeeThrough* kept = found.get();
    seeThroughOfLooks().insert(look, found.release(), cost); // the cache owns it
    return kept;
}

// Every colour of a palette as part of a key, worked out once for each state of the palette (its
// cache key changes whenever it is altered); none when a brush is more than a plain colour.
std::optional<LookKey> coloursOf(const QPalette& palette)
{
    static QHash<qint64, std::optional<LookKey>> known;
    const auto found = known.constFind(palette.cacheKey());
    if (found != known.cend())
        return *found;
    if (known.size() >= 1024) // palettes of windows long closed
        known.clear();
    LookKey colours("");
    std::optional<LookKey> part;
    if (colours.addColours(palette))
        part = std::move(colours);
    known.insert(palette.cacheKey(), part);
    return part;
}

// A pixel of the image being drawn on, premultiplied, where it is opaque.
std::optional<QRgb> opaquePixel(const QImage& image, QPoint at)
{
    if (!image.rect().contains(at))
        return std::nullopt;
    const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()];
    switch (image.format()) {
    case QImage::Format_RGB32:
        return pixel | 0xff000000u;
    case QImage::Format_ARGB32_Premultiplied:
        if (qAlpha(pixel) == 255)
            return pixel;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The one colour beneath the see-through pixels the region takes (the colour used last when it
// takes none); none when they are of several colours or cannot be read.
std::optional<QRgb> colourBeneath(const QPainter& painter, const SeeThrough& look, const QRegion& region)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    const auto& beneath = *static_cast<const QImage*>(engine->paintDevice());
    const QPoint offset(int(painter.deviceTransform().dx()), int(painter.deviceTransform().dy()));
    std::optional<QRgb> colour;
    for (const QPoint& pixel : look.pixels) {
        if (!region.contains(pixel))
            continue;
        const std::optional<QRgb> here = opaquePixel(beneath, pixel + offset);
        if (!here || (colour && *here != *colour))
            return std::nullopt;
        colour = here;
    }
    return colour ? *colour : look.lastBeneath;
}

} // namespace

bool drawLinePanelFromPicture(QPainter& painter, const QLineEdit& box, const QRegion& region)
{
    const QWidget* parent = box.parentWidget();
    if (!drawsPartsFromPictures(*box.style()) || !box.hasFrame() || box.devicePixelRatioF() != 1.0 ||
        qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
        !drawsPicturesAsParts(painter))
        return false;
    const QStyleOptionFrame option = ownLookOf<QStyleOptionFrame>(box);
    LookKey key("line edit panel");
    key.add(quintptr(box.style())).add(box.size()).addFrame(option).add(int(painter.renderHints()));
    const std::optional<LookKey> colours = coloursOf(option.palette);
    if (!colours)
        return false;
    key.add(*colours);
    const auto drawPanel = [&](QPainter& onPicture) {
        onPicture.setRenderHints(painter.renderHints());
        box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &onPicture, &box);
    };
    SeeThrough* look = seeThroughOf(key.bytes(), box.size(), drawPanel);
    if (!look)
        return false;
    const std::optional<QRgb> beneath = colourBeneath(painter, *look, region);
    if (!beneath)
        return false;
    look->lastBeneath = *beneath;
    key.add(*beneath);
    return drawKeptPicture(painter, box, {}, box.size(), key, [&](QPainter& onPicture) {
        onPicture.fillRect(QRect(QPoint(), box.size()), QColor::fromRgba(*beneath));
        drawPanel(onPicture);
    });
}

} // namespace zv::ui
