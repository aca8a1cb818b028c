#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace zv::briefe
{

class FieldTable;

// Lays out and draws the data fields of a letter's text on screen: each field as the text its
// table gives it in the current view, on a light shading. The table must outlive the handler.
class FieldObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    explicit FieldObject(const FieldTable& fields, QObject* parent = nullptr)
        : QObject(parent), fields_(fields)
    {
    }

    QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                    const QTextFormat& format) override;

    // Makes a document lay out its fields through this handler (again after its layout changed).
    void attachTo(QTextDocument& document);

  private:
    const FieldTable& fields_;
};

} // namespace zv::briefe
