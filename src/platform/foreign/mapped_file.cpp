#include "platform/foreign/mapped_file.h"

#include "platform/db/core/db_error.h"

namespace zv::foreign
{

MappedFile::MappedFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw db::jetError(db::err::FileNotFound, path);
    size_ = file_.size();
    if (size_ > 0) {
        data_ = reinterpret_cast<const char*>(file_.map(0, size_));
        if (!data_)
            throw db::jetError(db::err::FileNotFound, path);
    }
}

QByteArrayView MappedFile::bytes(qint64 offset, qint64 length) const
{
    if (!holds(offset, length))
        return {};
    return QByteArrayView(data_ + offset, length);
}

} // namespace zv::foreign
