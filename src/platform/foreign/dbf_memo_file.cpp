/*
 * Finds a memo's bytes from the block number kept in a record. The constructor settles the block
 * size from the file's header, and read multiplies by it to get a byte position. The reader for
 * the file's kind then takes the length stated there or, in the dBase III format, looks for an end
 * mark.
 */
#include "platform/foreign/dbf_memo_file.h"

#include "platform/foreign/byte_order.h"
#include "platform/foreign/foreign_error.h"

#include <cstdint>

namespace zv::foreign
{

DbfMemoFile::DbfMemoFile(const QString& path, DbfMemoKind kind) : file_(path), kind_(kind)
{
    if (file_.size() < 512)
        throw notExpectedFormat();
    const auto* header = reinterpret_cast<const unsigned char*>(file_.data());
    if (kind_ == DbfMemoKind::Fpt) {
        blockSize_ = (header[6] << 8) | header[7];
        if (blockSize_ == 0)
            blockSize_ = 64;
    } else {
        // A size that is no multiple of 64 is not believed and 512 stays, the block size of dBase
        // III.
        const int stated = header[20] | (header[21] << 8);
        if (stated >= 64 && stated % 64 == 0)
            blockSize_ = stated;
    }
}

QByteArray DbfMemoFile::read(qint64 block) const
{
    if (block <= 0)
        return {};
    // Blocks count from the start of the file, header included: block 3 of 512 bytes is at 1536.
    const qint64 start = block * blockSize_;
    if (start >= file_.size())
        throw notExpectedFormat();
    return kind_ == DbfMemoKind::Fpt ? readFpt(start) : readDbt(start);
}

QByteArray DbfMemoFile::readFpt(qint64 start) const
{
    if (!file_.holds(start, 8))
        throw notExpectedFormat();
    const qint64 length = bigEndian32(file_.data() + start + 4);
    const QByteArrayView text = file_.bytes(start + 8, length);
    if (text.size() != length)
        throw notExpectedFormat();
    return text.toByteArray();
}

QByteArray DbfMemoFile::readDbt(qint64 start) const
{
    const char* data = file_.data();
    // dBase IV: a block header with the length of the memo including the header.
    if (file_.holds(start, 8) && static_cast<unsigned char>(data[start]) == 0xFF &&
        static_cast<unsigned char>(data[start + 1]) == 0xFF && data[start + 2] == 0x08 &&
        data[start + 3] == 0) {
        // The stated length counts its own 8-byte header: 108 stands for 100 bytes of text.
        const qint64 length = qint64(littleEndian32(data + start + 4)) - 8;
        const QByteArrayView text = file_.bytes(start + 8, length);
        if (length < 0 || text.size() != length)
            throw notExpectedFormat();
        return text.toByteArray();
    }
    // dBase III: the text ends at its first end-of-file mark.
    qint64 end = start;
    // A text without the mark runs to the end of the file and is no error.
    while (end < file_.size() && data[end] != 0x1A)
        ++end;
    return QByteArray(data + start, end - start);
}

} // namespace zv::foreign
