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

namespace zv::report
{

// A finished page as a list of drawing items, in millimetres from the page's top left corner.
// Every output (printer, PDF, pictures, HTML, RTF, preview file, viewer) draws from these.
struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0; // Qt::Alignment | Qt::TextWordWrap
    QColor color = Qt::black;
};
struct LineItem {
    QLineF line;
    double width = 0.3;
    QColor color = Qt::black;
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

struct Page {
    double width = 210.0;
    double height = 297.0;
    std::vector<PageItem> items;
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

} // namespace zv::report
