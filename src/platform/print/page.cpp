/*
 * Loads a picture at its first request and caches it, failed loads included.
 */
#include "platform/print/page.h"

namespace zv::print
{

const QImage& ImageStore::image(const QString& path)
{
    auto it = images_.find(path);
    if (it == images_.end())
        it = images_.insert(path, QImage(path));
    return it.value();
}

} // namespace zv::print
