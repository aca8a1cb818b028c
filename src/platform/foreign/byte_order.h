#pragma once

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

} // namespace zv::foreign
