#include "platform/foreign/paradox_header.h"

#include "platform/foreign/byte_order.h"

#include <cstdint>
#include <vector>

namespace zv::foreign
{

namespace
{

// The common header of every Paradox file, and the part that tables of Paradox 4 and later add.
constexpr qsizetype kCommonHeader = 0x58;
constexpr qsizetype kTableHeaderAddition = 0x20;
// A data block starts with the numbers of the next and the previous block and the size of its
// records after the first.
constexpr qsizetype kBlockHead = 6;

constexpr std::uint32_t kEncryptionInTableHeader = 0xFF00FF00;
// The versions pxlib knows: 3 and 4 (Paradox 3 and 3.5), 5 to 9 (4), 10 and 11 (5), 12 (7). It takes
// the header of a later one as that of Paradox 3, without the part where its encryption stands.
constexpr int kLastVersion = 12;
constexpr int kIndexedTable = 0;
constexpr int kTable = 2;

int signed16(const char* at)
{
    return static_cast<std::int16_t>(littleEndian16(at));
}

} // namespace

ParadoxCheck checkParadoxTable(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    const char* b = bytes.data();
    const auto byteAt = [&](qsizetype at) { return at < size ? static_cast<unsigned char>(b[at]) : -1; };
    const int fileType = byteAt(0x04);
    const int blockKilobytes = byteAt(0x05);
    const int version = byteAt(0x39);
    if ((fileType >= 0 && fileType != kIndexedTable && fileType != kTable) ||
        (blockKilobytes >= 0 && (blockKilobytes < 1 || blockKilobytes > 32)) ||
        (version >= 0 && (version < 3 || version > kLastVersion)))
        return ParadoxCheck::NotParadox;
    if (size < kCommonHeader)
        return ParadoxCheck::Damaged;
    const qsizetype recordSize = littleEndian16(b + 0x00);
    const qsizetype headerSize = littleEndian16(b + 0x02);
    const std::int32_t recordCount = static_cast<std::int32_t>(littleEndian32(b + 0x06));
    const int fileBlocks = littleEndian16(b + 0x0C);
    const int firstBlock = littleEndian16(b + 0x0E);
    const int fieldCount = signed16(b + 0x21);

    const qsizetype blockSize = qsizetype(blockKilobytes) * 0x400;
    const qsizetype fixedHeader = kCommonHeader + (version >= 5 ? kTableHeaderAddition : 0);
    if (size < fixedHeader)
        return ParadoxCheck::Damaged;
    // A table with a password keeps its blocks encrypted, their chain unreadable to this check:
    // such a table is not read. Tables of Paradox 4 on say so in their own part of the header.
    const std::uint32_t encryption = littleEndian32(b + 0x25);
    if (encryption == kEncryptionInTableHeader && version < 5)
        return ParadoxCheck::Damaged;
    if ((encryption == kEncryptionInTableHeader ? littleEndian32(b + 0x5C) : encryption) != 0)
        return ParadoxCheck::NotParadox;
    if (recordSize <= 0 || recordSize > blockSize - kBlockHead || fieldCount <= 0 || recordCount < 0)
        return ParadoxCheck::Damaged;
    if (headerSize < fixedHeader + 2 * qsizetype(fieldCount) || headerSize > size)
        return ParadoxCheck::Damaged;

    const qsizetype blocksInFile = (size - headerSize) / blockSize;
    if (fileBlocks > blocksInFile)
        return ParadoxCheck::Damaged;
    // pxlib reads the numbers as signed: a chain through a block above 32767 it would leave early.
    std::vector<bool> seen(std::size_t(blocksInFile) + 1, false);
    qint64 recordsInBlocks = 0;
    int walked = 0;
    for (int block = firstBlock; block != 0;) {
        if (block > blocksInFile || block > 0x7FFF || seen[std::size_t(block)])
            return ParadoxCheck::Damaged;
        seen[std::size_t(block)] = true;
        const char* head = b + headerSize + qsizetype(block - 1) * blockSize;
        const int next = littleEndian16(head);
        const qsizetype moreRecordBytes = signed16(head + 4);
        // The first record and the further ones stand in the block; an empty block says -recordSize.
        if (moreRecordBytes < -recordSize || kBlockHead + moreRecordBytes + recordSize > blockSize)
            return ParadoxCheck::Damaged;
        // pxlib counts the records of the first blocks of the chain, as many as the header counts.
        if (walked < fileBlocks)
            recordsInBlocks += moreRecordBytes / recordSize + 1;
        ++walked;
        block = next;
    }
    return recordCount <= recordsInBlocks ? ParadoxCheck::Sound : ParadoxCheck::Damaged;
}

} // namespace zv::foreign
