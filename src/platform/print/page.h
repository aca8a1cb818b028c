#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace zv::print
{

// A finished page as a list of drawing items, in page units from the page's top left corner (the
// report engine's pages are in millimetres, the drawing surface's in twips). Every output (printer,
// PDF, pictures, preview) draws from these through one painter, so they all show the same thing.
//
// A font sized in points keeps its size on every device; a font sized in pixels is sized in page
// units (a twip-page's font of 10 points has the pixel size 200) and scales with the page.
struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0; // Qt::Alignment | Qt::TextWordWrap | Qt::TextDontClip
    QColor color = Qt::black;
};
struct LineItem {
    QLineF line;
    double width = 0.3; // drawn at least one device dot wide
    QColor color = Qt::black;
    Qt::PenCapStyle cap = Qt::SquareCap;
};
struct BoxItem {
    QRectF rect;
    double frameWidth = 0.0; // 0: no frame
    QColor frameColor = Qt::black;
    QColor fillColor = QColor(0, 0, 0, 0);
};
struct ImageItem {
    QRectF rect;
    QString source; // the picture's file path, the key into the ImageStore
    bool keepAspectRatio = true;
};
using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem>;

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kTwipsPerInch = 1440.0;

struct Page {
    double width = 210.0;
    double height = 297.0;
    double unitsPerInch = kMillimetresPerInch;
    std::vector<PageItem> items;

    double widthInMillimetres() const { return width / unitsPerInch * kMillimetresPerInch; }
    double heightInMillimetres() const { return height / unitsPerInch * kMillimetresPerInch; }
};

// Pictures by path, loaded once per print.
class ImageStore
{
  public:
    // The picture of a path; a null image when the file is missing or unreadable.
    const QImage& image(const QString& path);
    void insert(const QString& path, const QImage& image) { images_.insert(path, image); }
    const QHash<QString, QImage>& images() const { return images_; }

  private:
    QHash<QString, QImage> images_;
};

} // namespace zv::print
