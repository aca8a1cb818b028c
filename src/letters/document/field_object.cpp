/*
 * Measures and paints letter fields as inline objects of a Qt text layout. After attachTo the
 * layout calls intrinsicSize while shaping lines and drawObject while painting; both ask the field
 * table for the text anew, so a changed value needs a new layout to get a fitting width. Fonts and
 * text widths are cached for measuring.
 */
#include "letters/document/field_object.h"

#include "letters/document/letter_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>

namespace zv::briefe
{
namespace
{

// Limit for the widths of one font; when it is reached, that font's widths are all dropped and
// gathered again.
constexpr qsizetype kKeptWidths = 4096;

QFont fontOn(const QTextFormat& format, QTextDocument* document)
{
    QFont font = format.toCharFormat().font();
    if (document)
        font = font.resolve(document->defaultFont());
    // Every property is the field's own: a painter must not fill any in from its own font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    if (document && document->documentLayout() && document->documentLayout()->paintDevice())
        return QFont(font, document->documentLayout()->paintDevice());
    return font;
}

} // namespace

FieldObject::Metrics& FieldObject::metricsOn(const QTextFormat& format, QTextDocument* document)
{
    QFont font = format.toCharFormat().font();
    if (document)
        font = font.resolve(document->defaultFont());
    const QPaintDevice* device =
        document && document->documentLayout() ? document->documentLayout()->paintDevice() : nullptr;
    // The resolution belongs to the key because the same font measures differently on another
    // device; 0 stands for a layout without a device.
    MetricsKey key{font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0};
    if (last_ && key == lastKey_)
        return *last_;
    auto found = metrics_.find(key);
    if (found == metrics_.end()) {
        const QFontMetricsF metrics(fontOn(format, document));
        found = metrics_.insert(key, Metrics{metrics, metrics.ascent() + metrics.descent(), {}});
    }
    // An insert can move the entries of the hash, so last_ is set again after each lookup and does
    // not outlive a later insert.
    lastKey_ = std::move(key);
    last_ = &*found;
    return *found;
}

QSizeF FieldObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    Metrics& metrics = metricsOn(format, document);
    const QString text = fields_.shownText(fieldId(format), fieldFlags(format));
    auto width = metrics.widths.constFind(text);
    if (width == metrics.widths.cend()) {
        // The values of a few letters are kept; a serial letter run brings new ones for each customer.
        if (metrics.widths.size() >= kKeptWidths)
            metrics.widths.clear();
        width = metrics.widths.insert(text, metrics.font.horizontalAdvance(text));
    }
    return {*width, metrics.height};
}

void FieldObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                             const QTextFormat& format)
{
    const QString text = fields_.shownText(fieldId(format), fieldFlags(format));
    // An empty value has no width, and not even the shading is painted.
    if (text.isEmpty())
        return;
    const QFont font = fontOn(format, document);
    painter->save();
    painter->fillRect(rect, QColor(230, 230, 230));
    painter->setFont(font);
    const QTextCharFormat chars = format.toCharFormat();
    painter->setPen(chars.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                              : chars.foreground().color());
    // drawText takes the baseline: with the top at 100 and an ascent of 12 the text stands on 112.
    painter->drawText(QPointF(rect.left(), rect.top() + QFontMetricsF(font).ascent()), text);
    painter->restore();
}

void FieldObject::attachTo(QTextDocument& document)
{
    document.documentLayout()->registerHandler(kFieldObjectType, this);
}

} // namespace zv::briefe
