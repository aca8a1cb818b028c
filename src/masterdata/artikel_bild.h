#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zv::artikel
{

// The picture of a file, read as the file's contents say (not by its name); a file that is
// missing is runtime error 53, any other that is no readable picture 75.
QImage ladeBild(const QString& pfad);

// The article window's picture previews, scaled to the preview's size and kept by path: browsing
// articles that share a picture reads its file once. A file that cannot be read is not kept, so
// it is reported each time it is asked for.
class Bildvorschauen
{
  public:
    explicit Bildvorschauen(QSize groesse) : groesse_(groesse) {}
    QPixmap vorschau(const QString& pfad);
    // The preview of a picture just read (a file chosen anew), kept in place of an older one.
    QPixmap vorschau(const QString& pfad, const QImage& bild);

  private:
    static constexpr int kBilder = 16;
    QSize groesse_;
    QCache<QString, QPixmap> bilder_{kBilder};
};

} // namespace zv::artikel
