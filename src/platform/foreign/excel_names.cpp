#include "platform/foreign/excel_names.h"

#include <QFile>
#include <QStringDecoder>
#include <optional>

namespace zv::foreign
{

namespace
{

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
// Limits against damaged files: a workbook of an old spreadsheet program stays far below them.
constexpr qint64 MaxFileSize = 512LL * 1024 * 1024;

quint16 u16(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

quint8 u8(const QByteArray& bytes, qint64 at)
{
    return at >= 0 && at < bytes.size() ? static_cast<quint8>(bytes[at]) : 0;
}

quint32 u32(const QByteArray& bytes, qint64 at)
{
    return static_cast<quint32>(u16(bytes, at)) | (static_cast<quint32>(u16(bytes, at + 2)) << 16);
}

// `length` characters of UTF-16 (little-endian) from `at`.
QString utf16(const QByteArray& bytes, qint64 at, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QChar(u16(bytes, at + 2 * qint64(i))));
    return text;
}

// The streams of an OLE2 compound file, enough to read one stream by its name.
class CompoundFile
{
  public:
    explicit CompoundFile(QByteArray file) : file_(std::move(file)) {}

    std::optional<QByteArray> stream(const QString& wanted) const
    {
        if (file_.size() < 512 || !file_.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
            return std::nullopt;
        const int sectorShift = u16(file_, 0x1E);
        const int miniShift = u16(file_, 0x20);
        if (sectorShift < 9 || sectorShift > 12 || miniShift < 6 || miniShift > sectorShift)
            return std::nullopt;
        sectorSize_ = qint64(1) << sectorShift;
        miniSize_ = qint64(1) << miniShift;
        if (!readFat())
            return std::nullopt;
        const std::optional<QByteArray> directory = chain(u32(file_, 0x30));
        if (!directory)
            return std::nullopt;
        const quint32 miniCutoff = u32(file_, 0x38);
        std::optional<QByteArray> miniStream;
        std::vector<quint32> miniFat;
        for (qint64 entry = 0; entry + 128 <= directory->size(); entry += 128) {
            const int nameBytes = u16(*directory, entry + 0x40);
            const int type = static_cast<unsigned char>((*directory)[entry + 0x42]);
            const quint32 start = u32(*directory, entry + 0x74);
            const quint32 size = u32(*directory, entry + 0x78);
            if (type == 5 && entry == 0) { // the root: the mini stream of small streams
                miniStream = chain(start, size);
                const std::optional<QByteArray> miniFatBytes = chain(u32(file_, 0x3C));
                if (miniFatBytes)
                    for (qint64 at = 0; at + 4 <= miniFatBytes->size(); at += 4)
                        miniFat.push_back(u32(*miniFatBytes, at));
                continue;
            }
            if (type != 2 || nameBytes < 2 || nameBytes > 64)
                continue;
            const QString name = utf16(*directory, entry, nameBytes / 2 - 1);
            if (name.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            if (size >= miniCutoff)
                return chain(start, size);
            if (!miniStream)
                return std::nullopt;
            return miniChain(*miniStream, miniFat, start, size);
        }
        return std::nullopt;
    }

  private:
    qint64 sectorOffset(quint32 sector) const { return (qint64(sector) + 1) * sectorSize_; }

    bool readFat() const
    {
        std::vector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) {
            const quint32 sector = u32(file_, 0x4C + 4 * i);
            if (sector != FreeSector)
                fatSectors.push_back(sector);
        }
        quint32 difat = u32(file_, 0x44);
        for (quint32 guard = 0; difat != EndOfChain && difat != FreeSector && guard < u32(file_, 0x48);
             ++guard) {
            const qint64 at = sectorOffset(difat);
            if (at + sectorSize_ > file_.size())
                return false;
            for (qint64 i = 0; i + 4 < sectorSize_; i += 4) {
                const quint32 sector = u32(file_, at + i);
                if (sector != FreeSector)
                    fatSectors.push_back(sector);
            }
            difat = u32(file_, at + sectorSize_ - 4);
        }
        fat_.clear();
        for (const quint32 sector : fatSectors) {
            const qint64 at = sectorOffset(sector);
            if (at + sectorSize_ > file_.size())
                return false;
            for (qint64 i = 0; i < sectorSize_; i += 4)
                fat_.push_back(u32(file_, at + i));
        }
        return true;
    }

    // The bytes of a chain of sectors, cut to `size` when given; nothing for a broken chain.
    std::optional<QByteArray> chain(quint32 sector, std::optional<quint32> size = std::nullopt) const
    {
        QByteArray bytes;
        std::size_t steps = 0;
        while (sector != EndOfChain) {
            const qint64 at = sectorOffset(sector);
            if (sector >= fat_.size() || at + sectorSize_ > file_.size() || ++steps > fat_.size())
                return std::nullopt;
            bytes.append(file_.constData() + at, sectorSize_);
            sector = fat_[sector];
        }
        if (size) {
            if (bytes.size() < qint64(*size))
                return std::nullopt;
            bytes.truncate(*size);
        }
        return bytes;
    }

    std::optional<QByteArray> miniChain(const QByteArray& miniStream, const std::vector<quint32>& miniFat,
                                        quint32 sector, quint32 size) const
    {
        QByteArray bytes;
        std::size_t steps = 0;
        while (sector != EndOfChain && bytes.size() < qint64(size)) {
            const qint64 at = qint64(sector) * miniSize_;
            if (sector >= miniFat.size() || at + miniSize_ > miniStream.size() || ++steps > miniFat.size())
                return std::nullopt;
            bytes.append(miniStream.constData() + at, miniSize_);
            sector = miniFat[sector];
        }
        if (bytes.size() < qint64(size))
            return std::nullopt;
        bytes.truncate(size);
        return bytes;
    }

    QByteArray file_;
    mutable qint64 sectorSize_ = 512;
    mutable qint64 miniSize_ = 64;
    mutable std::vector<quint32> fat_;
};

// A string of a BIFF8 record: a flags byte (1: two bytes a character) and `length` characters.
QString biffString(const QByteArray& record, qint64 at, int length)
{
    if (at >= record.size())
        return {};
    const bool wide = (static_cast<unsigned char>(record[at]) & 0x01) != 0;
    ++at;
    if (wide) {
        if (at + 2 * length > record.size())
            return {};
        return utf16(record, at, length);
    }
    if (at + length > record.size())
        return {};
    return QString::fromLatin1(record.constData() + at, length);
}

} // namespace

std::vector<ExcelRange> excelNamedRanges(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    return excelNamedRangesIn(file.readAll());
}

namespace
{

struct Name {
    QString name;
    QByteArray formula;
};

// The rectangle of a BIFF8 name: a ptgArea3d or ptgRef3d through EXTERNSHEET to a sheet of the
// same workbook.
std::optional<ExcelRange> rangeOfBiff8(const QByteArray& formula, const std::vector<int>& sheetOfReference)
{
    const int token = u8(formula, 0) & 0x9F; // the class bits cleared
    ExcelRange range;
    int reference = -1;
    if (token == 0x1B && formula.size() == 11) { // ptgArea3d: a rectangle
        reference = u16(formula, 1);
        range.firstRow = u16(formula, 3);
        range.lastRow = u16(formula, 5);
        range.firstColumn = u16(formula, 7) & 0x3FFF;
        range.lastColumn = u16(formula, 9) & 0x3FFF;
    } else if (token == 0x1A && formula.size() == 7) { // ptgRef3d: one cell
        reference = u16(formula, 1);
        range.firstRow = range.lastRow = u16(formula, 3);
        range.firstColumn = range.lastColumn = u16(formula, 5) & 0x3FFF;
    } else {
        return std::nullopt; // a formula or several areas
    }
    if (reference >= int(sheetOfReference.size()) || sheetOfReference[reference] < 0)
        return std::nullopt;
    range.sheet = sheetOfReference[reference];
    return range;
}

// The rectangle of a BIFF5 name: its ptgArea3d or ptgRef3d names the sheet itself; a negative
// reference index is a sheet of the same workbook.
std::optional<ExcelRange> rangeOfBiff5(const QByteArray& formula)
{
    const int token = u8(formula, 0) & 0x9F;
    ExcelRange range;
    if (token == 0x1B && formula.size() == 21) {
        range.firstRow = u16(formula, 15) & 0x3FFF;
        range.lastRow = u16(formula, 17) & 0x3FFF;
        range.firstColumn = u8(formula, 19);
        range.lastColumn = u8(formula, 20);
    } else if (token == 0x1A && formula.size() == 18) {
        range.firstRow = range.lastRow = u16(formula, 15) & 0x3FFF;
        range.firstColumn = range.lastColumn = u8(formula, 17);
    } else {
        return std::nullopt;
    }
    const auto reference = static_cast<qint16>(u16(formula, 1));
    const int firstSheet = u16(formula, 11);
    if (reference >= 0 || firstSheet != u16(formula, 13))
        return std::nullopt;
    range.sheet = firstSheet;
    return range;
}

} // namespace

std::vector<ExcelRange> excelNamedRangesIn(const QByteArray& file)
{
    const CompoundFile compound(file);
    std::optional<QByteArray> workbook = compound.stream(QStringLiteral("Workbook"));
    if (!workbook)
        workbook = compound.stream(QStringLiteral("Book")); // Excel 5.0/95
    if (!workbook)
        return {};

    std::vector<Name> names;
    std::vector<int> sheetOfReference; // per entry of EXTERNSHEET: the first sheet, -1 for another file
    int ownBook = -1;
    int book = 0;
    int version = 0;
    QStringDecoder windows1252("windows-1252");
    for (qint64 at = 0; at + 4 <= workbook->size();) {
        const quint16 type = u16(*workbook, at);
        const quint16 length = u16(*workbook, at + 2);
        const QByteArray record = workbook->mid(at + 4, length);
        at += 4 + length;
        if (version == 0) {
            // BOF of the workbook globals: BIFF8 is version 0x0600, BIFF5 0x0500.
            version = type == 0x0809 ? u16(record, 0) : -1;
            if (version != 0x0600 && version != 0x0500)
                return {};
            continue;
        }
        if (type == 0x000A) // EOF: the globals end, the worksheets follow
            break;
        if (type == 0x01AE) { // SUPBOOK: the own workbook is marked with 0x0401
            if (u16(record, 2) == 0x0401)
                ownBook = book;
            ++book;
        } else if (type == 0x0017 && version == 0x0600) { // EXTERNSHEET
            const int count = u16(record, 0);
            for (int i = 0; i < count; ++i) {
                const qint64 entry = 2 + 6 * qint64(i);
                if (entry + 6 > record.size())
                    break;
                const int supBook = u16(record, entry);
                sheetOfReference.push_back(supBook == ownBook ? int(u16(record, entry + 2)) : -1);
            }
        } else if (type == 0x0018) { // NAME
            const quint16 flags = u16(record, 0);
            const int nameLength = u8(record, 3);
            const int formulaLength = u16(record, 4);
            if ((flags & 0x0020) != 0 || (flags & 0x0008) != 0) // Excel's own names, functions
                continue;
            const qint64 nameStart = 14;
            if (version == 0x0500) {
                if (nameStart + nameLength > record.size())
                    continue;
                names.push_back({windows1252.decode(record.mid(nameStart, nameLength)),
                                 record.mid(nameStart + nameLength, formulaLength)});
                continue;
            }
            const bool wide = (u8(record, nameStart) & 0x01) != 0;
            const qint64 formulaStart = nameStart + 1 + nameLength * (wide ? 2 : 1);
            names.push_back(
                {biffString(record, nameStart, nameLength), record.mid(formulaStart, formulaLength)});
        }
    }

    std::vector<ExcelRange> ranges;
    for (const Name& name : names) {
        if (name.name.isEmpty())
            continue;
        std::optional<ExcelRange> range =
            version == 0x0600 ? rangeOfBiff8(name.formula, sheetOfReference) : rangeOfBiff5(name.formula);
        if (!range || range->lastRow < range->firstRow || range->lastColumn < range->firstColumn)
            continue;
        range->name = name.name;
        ranges.push_back(*range);
    }
    return ranges;
}

} // namespace zv::foreign
