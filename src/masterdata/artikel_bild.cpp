/*
 * Reads pictures from disk and keeps their scaled previews in a bounded cache. A path not yet
 * cached goes through ladeBild to the overload that scales and stores; an error thrown while
 * loading leaves before anything is stored.
 */
#include "masterdata/artikel_bild.h"

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"

#include <QImageReader>

namespace zv::artikel
{

QImage ladeBild(const QString& pfad)
{
    QImageReader leser(pfad);
    // Applies the orientation stored in the picture's metadata, so rotated photos appear upright.
    leser.setAutoTransform(true);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        throw runtime::RuntimeError::standard(leser.error() == QImageReader::FileNotFoundError
                                                  ? runtime::runtime_err::FileNotFound
                                                  : runtime::runtime_err::PathFileAccessError);
    }
    return bild;
}

QPixmap Bildvorschauen::vorschau(const QString& pfad)
{
    if (const QPixmap* bekannt = bilder_.object(pfad)) {
        return *bekannt;
    }
    return vorschau(pfad, ladeBild(pfad));
}

QPixmap Bildvorschauen::vorschau(const QString& pfad, const QImage& bild)
{
    const QPixmap klein =
        QPixmap::fromImage(bild.scaled(groesse_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The cache owns this object and may delete it on a later insert, so callers get a copy. Each
    // entry costs 1 by default, which makes kBilder a number of pictures.
    bilder_.insert(pfad, new QPixmap(klein));
    return klein;
}

} // namespace zv::artikel
