/*
 * Checks the readers of grid layouts, report layouts and print previews with arbitrary bytes. Each
 * check either accepts a proper refusal or goes through what was read and compares it with fixed
 * limits; the two layout formats are also written out and read again to find what gets lost on the
 * way. All three run inside trapped(), so an exception becomes a fault text. A sample preview made
 * by the program's own writer supplies well-formed bytes of that format.
 */
#include "stored_file_checks.h"

#include "platform/format/stored_numbers.h"
#include "platform/report/layout_file.h"
#include "platform/report/preview_file.h"
#include "platform/ui/grid/bound_grid_layout.h"

#include <QDir>
#include <QFile>

namespace zv::fuzz
{
namespace
{

using zv::format::isWithin;

// The limits each format states for what it holds.
constexpr double LayoutLength = 5000.0;
constexpr double PreviewPosition = 10000.0;
constexpr double LineWidth = 100.0;

// NewOnly makes opening fail when the file already exists, so the caller has to remove the file
// after each use.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

// Tests the four numbers one by one, not the far edges: with a limit of 10000, x = 9000 and width
// = 9000 pass although the right edge lies at 18000. Negative widths and heights are allowed.
bool rectWithin(const QRectF& r, double most)
{
    return isWithin(r.x(), -most, most) && isWithin(r.y(), -most, most) && isWithin(r.width(), -most, most) &&
           isWithin(r.height(), -most, most);
}

// The second condition shuts out a size of exactly 0, which the range by itself would let through.
bool fontWithin(const zv::report::FontSpec& f)
{
    return isWithin(f.pointSize, 0.0, 500.0) && f.pointSize > 0.0;
}

// Names the first part found out of range, or returns an empty text when all is within. Positions
// and gaps may be negative, sizes and line widths may not.
QString layoutOutOfRange(const zv::report::Layout& layout)
{
    using namespace zv::report;
    if (!isWithin(layout.page.width, 10.0, LayoutLength) || !isWithin(layout.page.height, 10.0, LayoutLength))
        return QStringLiteral("page size");
    const SheetSetup& s = layout.sheet;
    if (s.rows < 1 || s.rows > 1000 || s.columns < 1 || s.columns > 1000 ||
        !isWithin(s.itemWidth, 0.0, LayoutLength) || !isWithin(s.itemHeight, 0.0, LayoutLength) ||
        !isWithin(s.left, -LayoutLength, LayoutLength) || !isWithin(s.top, -LayoutLength, LayoutLength) ||
        !isWithin(s.horizontalGap, -LayoutLength, LayoutLength) ||
        !isWithin(s.verticalGap, -LayoutLength, LayoutLength))
        return QStringLiteral("sheet");
    for (const LayoutObject& o : layout.objects) {
        if (!rectWithin(o.rect, LayoutLength) || !fontWithin(o.font) ||
            !isWithin(o.lineWidth, 0.0, LineWidth) || !isWithin(o.frameWidth, 0.0, LineWidth))
            return QStringLiteral("object \"%1\"").arg(o.name);
        // The table is checked for every object, whatever its type, so its values must be in range
        // even where the object is not a table.
        const TableSpec& t = o.table;
        if (!fontWithin(t.headerFont) || !fontWithin(t.rowFont) ||
            !isWithin(t.rowHeight, 0.0, LayoutLength) || !isWithin(t.headerHeight, 0.0, LayoutLength) ||
            !isWithin(t.nextPagesTop, 0.0, LayoutLength) || !isWithin(t.lineWidth, 0.0, LineWidth))
            return QStringLiteral("table of \"%1\"").arg(o.name);
        for (const TableColumn& c : t.columns)
            if (!isWithin(c.width, 0.0, LayoutLength))
                return QStringLiteral("column \"%1\"").arg(c.title);
    }
    return {};
}

// The colours a text object and a table write, compared channel by channel at 16 bits.
QString coloursChanged(const zv::report::Layout& before, const zv::report::Layout& after)
{
    using namespace zv::report;
    // Stops at the shorter list. A differing number of objects is not noticed here;
    // checkLayoutFile() compares the written texts first.
    for (qsizetype k = 0; k < before.objects.size() && k < after.objects.size(); ++k) {
        const LayoutObject& b = before.objects[k];
        const LayoutObject& a = after.objects[k];
        // The three colours count only for text objects; for other types a difference in them is
        // passed over. rgba64() keeps 16 bits per channel, so 0x1234 and 0x1240 differ here, while
        // at 8 bits both would be 0x12.
        const bool same = b.type != ObjectType::Text || (b.textColor.rgba64() == a.textColor.rgba64() &&
                                                         b.lineColor.rgba64() == a.lineColor.rgba64() &&
                                                         b.fillColor.rgba64() == a.fillColor.rgba64());
        if (!same || b.table.headerBackground.rgba64() != a.table.headerBackground.rgba64())
            return QStringLiteral("a colour changed through the file");
    }
    return {};
}

// Picks the limits by the kind of item. The last line takes whatever is left for an ImageItem;
// with a further kind in the variant std::get would throw, and trapped() would report it.
bool previewItemWithin(const zv::report::PageItem& item)
{
    using namespace zv::report;
    // A QFont whose size was set in pixels reports -1 points, so it fails the lower bound.
    if (const auto* t = std::get_if<TextItem>(&item))
        return rectWithin(t->rect, PreviewPosition) && isWithin(t->font.pointSizeF(), 0.0, 1000.0);
    if (const auto* l = std::get_if<LineItem>(&item))
        return isWithin(l->line.x1(), -PreviewPosition, PreviewPosition) &&
               isWithin(l->line.y1(), -PreviewPosition, PreviewPosition) &&
               isWithin(l->line.x2(), -PreviewPosition, PreviewPosition) &&
               isWithin(l->line.y2(), -PreviewPosition, PreviewPosition) &&
               isWithin(l->width, 0.0, LineWidth);
    if (const auto* b = std::get_if<BoxItem>(&item))
        return rectWithin(b->rect, PreviewPosition) && isWithin(b->frameWidth, 0.0, LineWidth);
    return rectWithin(std::get<ImageItem>(item).rect, PreviewPosition);
}

// Unlike a reader that answers with numbered errors, these report a refusal in their result, so
// any exception at all is a fault. The last handler covers thrown values that are not a
// std::exception and therefore have no text.
template <typename F> QString trapped(F&& check)
{
    try {
        return check();
    } catch (const std::exception& e) {
        return QStringLiteral("threw ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("threw");
    }
}

} // namespace

QString checkGridLayout(const QByteArray& bytes)
{
    return trapped([&]() -> QString {
        const QString key = QStringLiteral("sevDataGrid");
        const std::optional<zv::ui::GridLayout> layout =
            zv::ui::parseGridLayout(QString::fromUtf8(bytes), key);
        // No layout means the text was refused, which is a valid outcome.
        if (!layout)
            return {};
        for (const zv::ui::GridColumnLayout& column : layout->columns)
            if (column.widthTwips < 0 || column.widthTwips > zv::ui::MaxColumnWidthTwips)
                return QStringLiteral("width %1 out of range").arg(column.widthTwips);
        // All columns may be frozen: with 3 columns, 0 to 3 are accepted.
        if (layout->frozenColumns < 0 || layout->frozenColumns > layout->columns.size())
            return QStringLiteral("frozen columns out of range");
        // Compares optional with optional. If the reader refuses the text just written, the empty
        // result also differs from the filled one and is reported.
        if (zv::ui::parseGridLayout(zv::ui::gridLayoutText(*layout), key) != layout)
            return QStringLiteral("changed through the file");
        return {};
    });
}

QString checkLayoutFile(const QByteArray& bytes)
{
    return trapped([&]() -> QString {
        const QString origin = QStringLiteral("fuzz.lst");
        const zv::report::LayoutReadResult read = zv::report::parseLayout(bytes, origin);
        // A refusal passes only with a message, since the caller would otherwise have nothing to
        // show for it.
        if (!read.ok)
            return read.message.isEmpty() ? QStringLiteral("refused without a message") : QString();
        if (const QString wrong = layoutOutOfRange(read.layout); !wrong.isEmpty())
            return QStringLiteral("out of range: ") + wrong;
        const QByteArray written = zv::report::layoutToJson(read.layout);
        const zv::report::LayoutReadResult again = zv::report::parseLayout(written, origin);
        if (!again.ok)
            return QStringLiteral("its own file refused: ") + again.message;
        // The two written texts are compared, not the text and the input, because an accepted
        // input may be spaced or ordered differently from what the writer produces.
        if (zv::report::layoutToJson(again.layout) != written)
            return QStringLiteral("changed through the file");
        // Needed beside the text comparison: a colour rounded in the first writing is read back
        // rounded and then written the same again, so both texts agree. Only the layout from
        // before the writing shows the loss.
        return coloursChanged(read.layout, again.layout);
    });
}

QString checkPreviewFile(const QByteArray& bytes, const QString& scratchFolder)
{
    return trapped([&]() -> QString {
        // a new file each time: replacing a file's contents waits for the disk
        const QString path = QDir(scratchFolder).filePath(QStringLiteral("fuzz.LL"));
        if (!writeFile(path, bytes))
            return QStringLiteral("cannot write ") + path;
        const zv::report::PreviewDocument doc = zv::report::readPreviewFile(path);
        // The path is the same on every run and writeFile() takes new files only, so the next
        // input could not be written if this one stayed.
        QFile::remove(path);
        // A refused document must bring an error text and no pages; a half-filled result is a
        // fault even if the error is named.
        if (!doc.ok)
            return doc.error.isEmpty() || !doc.pages.empty()
                       ? QStringLiteral("refused without a message, or with pages")
                       : QString();
        for (const zv::report::Page& page : doc.pages) {
            if (!isWithin(page.width, 1.0, LayoutLength) || !isWithin(page.height, 1.0, LayoutLength))
                return QStringLiteral("page size out of range");
            for (const zv::report::PageItem& item : page.items)
                if (!previewItemWithin(item))
                    return QStringLiteral("item out of range");
        }
        // The limit applies to each side of a picture by itself, and to every stored picture,
        // whether or not an item on a page uses it.
        for (const QImage& image : doc.images.images())
            if (image.width() > 20000 || image.height() > 20000)
                return QStringLiteral("picture out of range");
        return {};
    });
}

// Builds a two-page preview with all four kinds of item, writes it and returns the file's bytes;
// empty bytes mean that writing or reading back failed. The second page sets its own size, 297 by
// 210, while the first keeps the default.
QByteArray samplePreviewFile(const QString& scratchFolder)
{
    using namespace zv::report;
    QImage picture(4, 3, QImage::Format_ARGB32);
    // Alpha 128 makes the picture half transparent, so the sample has an alpha channel that
    // carries something.
    picture.fill(QColor(200, 100, 50, 128));
    ImageStore images;
    // The ImageItem below refers to the picture by this name, so the two must stay the same.
    images.insert(QStringLiteral("logo.png"), picture);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.0);
    font.setBold(true);
    Page first;
    // The text colour has channels that do not fit into 8 bits: 0x1234 cut to 0x12 and widened
    // again gives 0x1212. The sample thus holds a colour with full 16-bit precision.
    first.items = {
        TextItem{QRectF(10, 10, 80, 5), QStringLiteral("Rechnung Nr. 4711"), font,
                 Qt::AlignLeft | Qt::TextWordWrap, QColor::fromRgba64(0x1234, 0x5678, 0x9abc)},
        LineItem{QLineF(10, 16, 200, 16), 0.3, Qt::black},
        BoxItem{QRectF(10, 20, 190, 40), 0.2, Qt::darkGray, QColor(230, 230, 230)},
        ImageItem{QRectF(170, 5, 20, 15), QStringLiteral("logo.png"), true},
    };
    Page second;
    second.width = 297.0;
    second.height = 210.0;
    second.items = {TextItem{QRectF(10, 10, 50, 5), QStringLiteral("Seite 2"),
                             QFont(QStringLiteral("DejaVu Sans")), Qt::AlignRight, Qt::black}};
    const QString path = QDir(scratchFolder).filePath(QStringLiteral("sample.LL"));
    if (!writePreviewFile(path, {first, second}, images, nullptr))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zv::fuzz
