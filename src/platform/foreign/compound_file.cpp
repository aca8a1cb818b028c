#include "platform/foreign/compound_file.h"

#include "platform/foreign/byte_order.h"

namespace zv::foreign
{

namespace
{

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr int HeaderFatEntries = 109;
constexpr qint64 DirectoryEntrySize = 128;

quint32 u32(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || at + 4 > bytes.size())
        throw DamagedCompoundFile();
    return littleEndian32(bytes.constData() + at);
}

int u16(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || at + 2 > bytes.size())
        throw DamagedCompoundFile();
    return littleEndian16(bytes.constData() + at);
}

// The sectors of one chain are each met once: a second visit is a circle.
class Visits
{
  public:
    explicit Visits(std::size_t count) : seen_(count, false) {}
    void visit(quint32 sector)
    {
        if (sector >= seen_.size() || seen_[sector])
            throw DamagedCompoundFile();
        seen_[sector] = true;
    }

  private:
    std::vector<bool> seen_;
};

} // namespace

bool CompoundFile::recognizes(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
}

CompoundFile::CompoundFile(QByteArray file) : file_(std::move(file))
{
    if (file_.size() < 512 || !recognizes(file_))
        throw DamagedCompoundFile();
    const int sectorShift = u16(file_, 0x1E);
    const int miniShift = u16(file_, 0x20);
    if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6)
        throw DamagedCompoundFile();
    sectorSize_ = qint64(1) << sectorShift;
    miniSize_ = qint64(1) << miniShift;
    if (file_.size() < sectorSize_)
        throw DamagedCompoundFile();
    // A last sector cut short reads as if filled with zeros.
    const qint64 body = file_.size() - sectorSize_;
    sectors_ = quint32((body + sectorSize_ - 1) / sectorSize_);
    if (body % sectorSize_ != 0)
        file_.append(QByteArray(sectorSize_ - body % sectorSize_, '\0'));
    miniCutoff_ = u32(file_, 0x38);
    readFat();
    directory_ = chain(u32(file_, 0x30));
    readMiniStream();
}

void CompoundFile::readFat()
{
    const quint32 fatCount = u32(file_, 0x2C);
    const quint32 difatCount = u32(file_, 0x48);
    if (fatCount == 0 || fatCount > sectors_ || difatCount > sectors_)
        throw DamagedCompoundFile();
    std::vector<quint32> fatSectors;
    fatSectors.reserve(fatCount);
    for (int i = 0; i < HeaderFatEntries && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(u32(file_, 0x4C + 4 * i));
    // The DIFAT chain lists the FAT sectors beyond the header's 109, the last entry of each of its
    // sectors naming the next.
    Visits visits(sectors_);
    quint32 difat = u32(file_, 0x44);
    const qint64 entries = sectorSize_ / 4;
    for (quint32 step = 0; fatSectors.size() < fatCount; ++step) {
        if (step >= difatCount || difat == EndOfChain || difat == FreeSector)
            throw DamagedCompoundFile();
        visits.visit(difat);
        const qint64 at = sectorOffset(difat);
        for (qint64 i = 0; i + 1 < entries && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(file_, at + 4 * i));
        difat = u32(file_, at + sectorSize_ - 4);
    }
    fat_.reserve(std::size_t(fatCount) * std::size_t(entries));
    for (const quint32 sector : fatSectors) {
        if (sector >= sectors_)
            throw DamagedCompoundFile();
        const qint64 at = sectorOffset(sector);
        for (qint64 i = 0; i < entries; ++i)
            fat_.push_back(u32(file_, at + 4 * i));
    }
}

QByteArray CompoundFile::chain(quint32 sector, std::optional<qint64> size) const
{
    if (size && *size > file_.size())
        throw DamagedCompoundFile();
    QByteArray bytes;
    Visits visits(std::min<std::size_t>(sectors_, fat_.size()));
    while (sector != EndOfChain && (!size || bytes.size() < *size)) {
        visits.visit(sector);
        bytes.append(file_.constData() + sectorOffset(sector), sectorSize_);
        sector = fat_[sector];
    }
    if (size) {
        if (bytes.size() < *size)
            throw DamagedCompoundFile();
        bytes.truncate(*size);
    }
    return bytes;
}

QByteArray CompoundFile::miniChain(quint32 sector, qint64 size) const
{
    QByteArray bytes;
    Visits visits(std::min<std::size_t>(miniFat_.size(), std::size_t(miniStream_.size() / miniSize_)));
    while (sector != EndOfChain && bytes.size() < size) {
        visits.visit(sector);
        bytes.append(miniStream_.constData() + qint64(sector) * miniSize_, miniSize_);
        sector = miniFat_[sector];
    }
    if (bytes.size() < size)
        throw DamagedCompoundFile();
    bytes.truncate(size);
    return bytes;
}

void CompoundFile::readMiniStream()
{
    if (directory_.size() < DirectoryEntrySize || directory_[0x42] != 5) // the root entry
        throw DamagedCompoundFile();
    const quint32 rootStart = u32(directory_, 0x74);
    const quint32 rootSize = u32(directory_, 0x78);
    if (rootStart == EndOfChain || rootSize == 0)
        return;
    miniStream_ = chain(rootStart, rootSize);
    const quint32 miniFatCount = u32(file_, 0x40);
    if (miniFatCount > sectors_)
        throw DamagedCompoundFile();
    const quint32 miniFatStart = u32(file_, 0x3C);
    if (miniFatCount == 0 || miniFatStart == EndOfChain)
        return;
    const QByteArray miniFat = chain(miniFatStart, qint64(miniFatCount) * sectorSize_);
    miniFat_.reserve(std::size_t(miniFat.size() / 4));
    for (qint64 at = 0; at + 4 <= miniFat.size(); at += 4)
        miniFat_.push_back(u32(miniFat, at));
}

std::optional<QByteArray> CompoundFile::stream(const QString& name) const
{
    for (qint64 entry = DirectoryEntrySize; entry + DirectoryEntrySize <= directory_.size();
         entry += DirectoryEntrySize) {
        const int nameBytes = u16(directory_, entry + 0x40);
        if (directory_[entry + 0x42] != 2 || nameBytes < 2 || nameBytes > 64)
            continue; // no stream: a storage, the root or an unused entry
        QString entryName;
        for (int i = 0; i < nameBytes / 2 - 1; ++i)
            entryName.append(QChar(char16_t(u16(directory_, entry + 2 * i))));
        if (entryName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const quint32 start = u32(directory_, entry + 0x74);
        const quint32 size = u32(directory_, entry + 0x78);
        if (size >= miniCutoff_)
            return chain(start, size);
        return miniChain(start, size);
    }
    return std::nullopt;
}

} // namespace zv::foreign
