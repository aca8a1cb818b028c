#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace zv::foreign
{

// A file mapped read-only into memory: the readers look at its bytes without copying and without
// ever opening it for writing. An empty file maps to no bytes.
class MappedFile
{
  public:
    explicit MappedFile(const QString& path); // 3024 when it can not be opened
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return data_; }
    qint64 size() const { return size_; }
    // The bytes from `offset` on, `length` long, or an empty view where the file is shorter.
    QByteArrayView bytes(qint64 offset, qint64 length) const;
    bool holds(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size_ && length <= size_ - offset;
    }

  private:
    QFile file_;
    const char* data_ = nullptr;
    qint64 size_ = 0;
};

} // namespace zv::foreign
