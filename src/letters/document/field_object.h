#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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
    // A field's font on a device of some resolution, with the widths of the texts shown in it. A
    // text asks a field for its size every time a line with it is shaped (each caret position on
    // the line shapes it again); loading the font and shaping the value each time would cost more
    // than all the rest of a layout.
    struct MetricsKey {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const MetricsKey&) const = default;
    };
    friend size_t qHash(const MetricsKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.font, key.dpiX, key.dpiY);
    }
    struct Metrics {
        QFontMetricsF font;
        qreal height = 0;
        QHash<QString, qreal> widths;
    };
    Metrics& metricsOn(const QTextFormat& format, QTextDocument* document);

    const FieldTable& fields_;
    QHash<MetricsKey, Metrics> metrics_;
    // The metrics asked for last: the fields of a line mostly share their font, and comparing a
    // font costs less than hashing it.
    MetricsKey lastKey_;
    Metrics* last_ = nullptr;
};

} // namespace zv::briefe
