#include "platform/bank/piece_buffer.h"

#include <cstring>

namespace zv::bank
{

PieceBuffer::PieceBuffer(QIODevice& file) : file_(file), piece_(std::size_t(kPieceSize))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool PieceBuffer::writeToFile(const char* data, qint64 size)
{
    if (!failed_ && size > 0 && file_.write(data, size) != size) {
        failed_ = true;
        setErrorString(file_.errorString());
    }
    return !failed_;
}

bool PieceBuffer::writePiece()
{
    const qint64 size = used_;
    used_ = 0;
    return writeToFile(piece_.data(), size);
}

qint64 PieceBuffer::readData(char*, qint64)
{
    return -1;
}

qint64 PieceBuffer::writeData(const char* data, qint64 size)
{
    if (used_ + size > kPieceSize && !writePiece())
        return -1;
    if (size >= kPieceSize)
        return writeToFile(data, size) ? size : -1;
    if (failed_)
        return -1;
    std::memcpy(piece_.data() + used_, data, std::size_t(size));
    used_ += size;
    return size;
}

} // namespace zv::bank
