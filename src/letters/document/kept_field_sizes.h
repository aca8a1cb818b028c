#pragma once

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

#include <optional>

class QTextDocument;

namespace zv::briefe
{

// Lays out the data fields of a laid-out copy of a letter's text through the handler the copy had,
// asking that handler for each field's size once per layout: Qt asks a field for its size every
// time it shapes a line with it, a dozen times per field and layout. The copy must not be edited
// between forget() and the last question of a layout; the handler it had must outlive this one.
class KeptFieldSizes : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    // Takes over the fields of the document, as its child.
    explicit KeptFieldSizes(QTextDocument& document);

    // Before the copy is laid out again: the fields' values may have changed.
    void forget() { sizes_.clear(); }
    // The width the layout took for the field at the position in the document, if it was laid out.
    std::optional<double> width(int positionInDocument) const;

    QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                    const QTextFormat& format) override;

  private:
    QTextObjectInterface* measured_ = nullptr;
    QHash<int, QSizeF> sizes_;
};

} // namespace zv::briefe
