#include "platform/ui/grid/bound_grid_header.h"

#include "platform/ui/grid/bound_grid_picture.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeaderV2>

namespace zv::ui
{

namespace
{

// What the size of a plain caption depends on.
struct CaptionLook {
    QString caption;
    Qt::Orientation orientation = Qt::Horizontal;
    QFont font;
    const QStyle* style = nullptr;
    bool sortIndicator = false;
    bool operator==(const CaptionLook&) const = default;
};

size_t qHash(const CaptionLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.caption, int(look.orientation), look.font, quintptr(look.style),
                      look.sortIndicator);
}

// The measured captions; a style that goes takes its sizes with it.
class MeasuredCaptions
{
  public:
    std::optional<QSize> find(const CaptionLook& look) const
    {
        const auto found = sizes_.constFind(look);
        return found == sizes_.cend() ? std::nullopt : std::optional<QSize>(*found);
    }
    void keep(const CaptionLook& look, QSize size)
    {
        if (sizes_.size() >= kMostKept)
            sizes_.clear();
        if (!styles_.contains(look.style)) {
            styles_.insert(look.style);
            QObject::connect(look.style, &QObject::destroyed, [this, style = look.style] {
                styles_.remove(style);
                sizes_.removeIf([style](const auto& entry) { return entry.key().style == style; });
            });
        }
        sizes_.insert(look, size);
    }

  private:
    static constexpr qsizetype kMostKept = 10'000;
    QHash<CaptionLook, QSize> sizes_;
    QSet<const QStyle*> styles_;
};

MeasuredCaptions& measuredCaptions()
{
    static MeasuredCaptions captions;
    return captions;
}

} // namespace

bool BoundGridHeader::hasPlainCaption(int logicalIndex) const
{
    for (int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole}) {
        if (model()->headerData(logicalIndex, orientation(), role).isValid())
            return false;
    }
    return true;
}

QSize BoundGridHeader::sectionSizeFromContents(int logicalIndex) const
{
    if (!model() || logicalIndex < 0 || !hasPlainCaption(logicalIndex))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished(); // as the measuring does: polishing may set the font
    const CaptionLook look{model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                           orientation(), font(), style(), isSortIndicatorShown()};
    if (const std::optional<QSize> kept = measuredCaptions().find(look))
        return *kept;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    measuredCaptions().keep(look, size);
    return size;
}

void BoundGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !paintSectionFromPicture(*painter, rect, logicalIndex))
        QHeaderView::paintSection(painter, rect, logicalIndex);
}

bool BoundGridHeader::paintSectionFromPicture(QPainter& painter, const QRect& rect, int logicalIndex) const
{
    if (!drawsPartsFromPictures(*style()) || !drawsPicturesAsParts(painter))
        return false;
    // The option as QHeaderView::paintSection makes it.
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    const QBrush button = option.palette.brush(QPalette::Button);
    const QBrush window = option.palette.brush(QPalette::Window);
    initStyleOptionForIndex(&option, logicalIndex);
    if (option.palette.brush(QPalette::Button) != button ||
        option.palette.brush(QPalette::Window) != window || !option.icon.isNull())
        return false; // drawn from the section's own brush origin, or with an icon
    option.rect = QRect(QPoint(0, 0), rect.size());
    const qreal pixelRatio = devicePixelRatioF();
    LookKey key("header-section");
    key.add(quintptr(style()))
        .add(pixelRatio)
        .add(option.text)
        .add(painter.font().toString())
        .add(font().toString());
    for (int value : {option.rect.width(), option.rect.height(), int(option.state), int(option.direction),
                      option.section, int(option.textAlignment), int(option.iconAlignment),
                      int(option.position), int(option.selectedPosition), int(option.sortIndicator),
                      int(option.orientation), int(option.textElideMode), int(option.isSectionDragTarget)})
        key.add(value);
    if (!key.addColours(option.palette))
        return false;
    const QFont font = painter.font();
    return drawKeptPicture(painter, *viewport(), rect.topLeft(), rect.size(), key, [&](QPainter& onPicture) {
        onPicture.setFont(font);
        style()->drawControl(QStyle::CE_Header, &option, &onPicture, this);
    });
}

} // namespace zv::ui
