#pragma once

#include <QByteArray>
#include <cstdint>

namespace zv::foreign
{

// Numbers in the byte orders the table files keep them.
inline std::uint32_t littleEndian32(const void* at)
{
    const auto* b = static_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

inline int littleEndian16(const void* at)
{
    const auto* b = static_cast<const unsigned char*>(at);
    return b[0] | (b[1] << 8);
}

inline std::uint32_t bigEndian32(const void* at)
{
    const auto* b = static_cast<const unsigned char*>(at);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

// Numbers of a record in little-endian order, read where they may lie outside it: 0 beyond its end.
namespace le
{
inline quint8 u8(const QByteArray& bytes, qint64 at)
{
    return at >= 0 && at < bytes.size() ? static_cast<quint8>(bytes[at]) : 0;
}

inline quint16 u16(const QByteArray& bytes, qint64 at)
{
    return quint16(u8(bytes, at) | (u8(bytes, at + 1) << 8));
}

inline quint32 u32(const QByteArray& bytes, qint64 at)
{
    return quint32(u16(bytes, at)) | (quint32(u16(bytes, at + 2)) << 16);
}
} // namespace le

} // namespace zv::foreign
