/*
 * Remembers the size a field takes in one layout, by document position, and passes drawing on to
 * the handler found at construction.
 */
#include "letters/document/kept_field_sizes.h"

#include "letters/document/letter_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace zv::briefe
{

// The earlier handler is fetched before this object registers itself; the other way round
// measured_ would point here and intrinsicSize() would call itself without end.
KeptFieldSizes::KeptFieldSizes(QTextDocument& document)
    : QObject(&document), measured_(document.documentLayout()->handlerForObject(kFieldObjectType))
{
    document.documentLayout()->registerHandler(kFieldObjectType, this);
}

std::optional<double> KeptFieldSizes::width(int positionInDocument) const
{
    const auto found = sizes_.constFind(positionInDocument);
    if (found == sizes_.cend())
        return std::nullopt;
    return found->width();
}

QSizeF KeptFieldSizes::intrinsicSize(QTextDocument* document, int positionInDocument,
                                     const QTextFormat& format)
{
    if (const auto found = sizes_.constFind(positionInDocument); found != sizes_.cend())
        return *found;
    // Without an earlier handler the size is an invalid QSizeF; it is kept too, so width() then
    // gives -1, not nullopt.
    const QSizeF size = measured_ ? measured_->intrinsicSize(document, positionInDocument, format) : QSizeF();
    sizes_.insert(positionInDocument, size);
    return size;
}

void KeptFieldSizes::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                int positionInDocument, const QTextFormat& format)
{
    if (measured_)
        measured_->drawObject(painter, rect, document, positionInDocument, format);
}

} // namespace zv::briefe
