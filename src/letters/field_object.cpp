#include "letters/field_object.h"

#include "letters/letter_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextDocument>

namespace zv::briefe
{
namespace
{

QFont fontOn(const QTextFormat& format, QTextDocument* document)
{
    QFont font = format.toCharFormat().font();
    if (document)
        font = font.resolve(document->defaultFont());
    if (document && document->documentLayout() && document->documentLayout()->paintDevice())
        return QFont(font, document->documentLayout()->paintDevice());
    return font;
}

} // namespace

QSizeF FieldObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QFontMetricsF metrics(fontOn(format, document));
    const QString text = fields_.shownText(fieldId(format), fieldFlags(format));
    return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

void FieldObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                             const QTextFormat& format)
{
    const QString text = fields_.shownText(fieldId(format), fieldFlags(format));
    if (text.isEmpty())
        return;
    const QFont font = fontOn(format, document);
    painter->save();
    painter->fillRect(rect, QColor(230, 230, 230));
    painter->setFont(font);
    const QTextCharFormat chars = format.toCharFormat();
    painter->setPen(chars.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                              : chars.foreground().color());
    painter->drawText(QPointF(rect.left(), rect.top() + QFontMetricsF(font).ascent()), text);
    painter->restore();
}

void FieldObject::attachTo(QTextDocument& document)
{
    document.documentLayout()->registerHandler(kFieldObjectType, this);
}

} // namespace zv::briefe
