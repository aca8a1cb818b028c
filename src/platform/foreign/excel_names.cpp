#include "platform/foreign/excel_names.h"

#include "platform/foreign/byte_order.h"
#include "platform/foreign/compound_file.h"

#include <QStringDecoder>
#include <optional>

namespace zv::foreign
{

namespace
{

using le::u16;
using le::u8;

// `length` characters of UTF-16 (little-endian) from `at`.
QString utf16(const QByteArray& bytes, qint64 at, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QChar(u16(bytes, at + 2 * qint64(i))));
    return text;
}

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
    if (!CompoundFile::recognizes(file))
        return {};
    try {
        const CompoundFile compound(file);
        std::optional<QByteArray> workbook = compound.stream(QStringLiteral("Workbook"));
        if (!workbook)
            workbook = compound.stream(QStringLiteral("Book")); // Excel 5.0/95
        return workbook ? excelNamedRangesOfStream(*workbook) : std::vector<ExcelRange>{};
    } catch (const DamagedCompoundFile&) {
        return {};
    }
}

std::vector<ExcelRange> excelNamedRangesOfStream(const QByteArray& stream)
{
    const QByteArray* workbook = &stream;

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
