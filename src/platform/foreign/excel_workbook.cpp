/*
 * Decodes Excel workbooks of BIFF2 to BIFF8 from their binary records into cells. The
 * ExcelWorkbook constructor gets the stream out of the compound file, or takes the file itself,
 * fixes the version from the first record and lets WorkbookReader collect the globals: formats,
 * code page, shared strings and sheet offsets. ExcelWorkbook::sheet later runs a new reader over
 * one worksheet, which resolves its cells against those globals, so the globals must be read
 * first. ExcelSheet::finish then sorts the cells and builds the row index that cell lookups use.
 * Dates stay numbers until a cell is asked for its text or date.
 */
#include "platform/foreign/excel_workbook.h"

#include "platform/foreign/byte_order.h"
#include "platform/foreign/code_page.h"
#include "platform/foreign/compound_file.h"
#include "platform/foreign/foreign_error.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zv::foreign
{

namespace
{

// Record types; the cell records of BIFF2 are told apart by the version.
namespace rec
{
// One record kept its low byte while its layout changed, and the high byte tells the layouts
// apart: 0x0009, 0x0209, 0x0409 and 0x0809 all begin a substream.
constexpr quint16 Dimensions2 = 0x0000;
constexpr quint16 Blank2 = 0x0001;
constexpr quint16 Integer2 = 0x0002;
constexpr quint16 Number2 = 0x0003;
constexpr quint16 Label2 = 0x0004;
constexpr quint16 BoolErr2 = 0x0005;
// The same type has two layouts: the result starts at byte 7 in BIFF2 and at byte 6 later, so
// cell() looks at the version before the type.
constexpr quint16 Formula = 0x0006; // BIFF2, BIFF5 and BIFF8
constexpr quint16 String2 = 0x0007;
constexpr quint16 Bof2 = 0x0009;
constexpr quint16 Eof = 0x000A;
constexpr quint16 Format2 = 0x001E;
constexpr quint16 DateMode = 0x0022;
constexpr quint16 FilePass = 0x002F;
constexpr quint16 Continue = 0x003C;
constexpr quint16 CodePage = 0x0042;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 BundleSheet = 0x008E;
constexpr quint16 MulRk = 0x00BD;
constexpr quint16 MulBlank = 0x00BE;
constexpr quint16 RString = 0x00D6;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Sst = 0x00FC;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Blank = 0x0201;
constexpr quint16 Number = 0x0203;
constexpr quint16 Label = 0x0204;
constexpr quint16 BoolErr = 0x0205;
constexpr quint16 Formula3 = 0x0206;
constexpr quint16 String = 0x0207;
constexpr quint16 Bof3 = 0x0209;
constexpr quint16 Xf3 = 0x0243;
constexpr quint16 Rk = 0x027E;
constexpr quint16 Formula4 = 0x0406;
constexpr quint16 Bof4 = 0x0409;
constexpr quint16 Format = 0x041E;
constexpr quint16 Xf4 = 0x0443;
constexpr quint16 Bof = 0x0809;
} // namespace rec

constexpr int SheetWorkbookGlobals = 0x0005;
constexpr int SheetWorksheet = 0x0010;
constexpr int SheetWorkspace = 0x0100; // an Excel 4.0 workbook
constexpr unsigned short MaxColumns = 256;
// A worksheet holds at most 65,536 rows of 256 cells; a file that gives more is damaged.
constexpr std::size_t MaxCells = std::size_t(65536) * MaxColumns;

using le::u16;
using le::u32;
using le::u8;

double f64(const QByteArray& bytes, qint64 at)
{
    // The two little-endian halves are joined as an integer and copied bitwise, which needs no
    // alignment within the data.
    const quint64 bits = quint64(u32(bytes, at)) | (quint64(u32(bytes, at + 4)) << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A number packed into 30 bits: an integer or the high bits of a double, either divided by 100.
double rkNumber(quint32 rk)
{
    double value = 0;
    // Bit 1 marks an integer, bit 0 the division by 100: 49383 is 12345 shifted left by two with
    // both bits set, and gives 123.45.
    if ((rk & 0x02) != 0) {
        // The shift is done on the signed value to keep the sign: 0xFFFFFFFE gives -1.
        value = double(static_cast<qint32>(rk) >> 2);
    } else {
        // The 30 bits are the top of a double whose other bits are zero: 0x3FF00000 gives 1.0, and
        // 0x3FF00001 gives 0.01 after the division.
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) != 0 ? value / 100 : value;
}

// A record without its four header bytes. The offsets in `continues` ascend, which the binary
// searches in readUnicode need.
struct Record {
    quint16 type = 0;
    QByteArray data;
    // Where CONTINUE records began within `data`, for the records that go on in them.
    std::vector<qint64> continues;
};

// The records of a stream from an offset on; a record cut off by the end of the stream ends it.
class Records
{
  public:
    Records(const QByteArray& stream, qint64 from) : stream_(stream), at_(from) {}

    // The next record with the CONTINUE records that follow it.
    bool next(Record& record)
    {
        // Checked before anything is read, so the header and the data lie wholly within the stream
        // from here on.
        if (!fits(at_))
            return false;
        record.type = u16(stream_, at_);
        const quint16 length = u16(stream_, at_ + 2);
        record.data = stream_.mid(at_ + 4, length);
        record.continues.clear();
        at_ += 4 + length;
        while (fits(at_) && u16(stream_, at_) == rec::Continue) {
            const quint16 more = u16(stream_, at_ + 2);
            // The offset is noted before the append: a record of 8224 bytes followed by a CONTINUE
            // of 100 gives 8324 bytes of data and the boundary 8224.
            record.continues.push_back(record.data.size());
            record.data.append(stream_.constData() + at_ + 4, more);
            at_ += 4 + more;
        }
        return true;
    }

  private:
    bool fits(qint64 at) const
    {
        // The first half must come first: it makes sure that the length field read in the second
        // half is there.
        return at + 4 <= stream_.size() && at + 4 + u16(stream_, at + 2) <= stream_.size();
    }

    // A reference, not a copy: the stream must outlive this object.
    const QByteArray& stream_;
    qint64 at_;
};

// A BIFF8 string (its count of characters in one or two bytes, an options byte, then rich-text
// runs and phonetic data beyond the characters); its characters may go on in a CONTINUE record,
// which then begins with an options byte of its own.
bool readUnicode(const Record& record, qint64& at, int countBytes, QString& text)
{
    const QByteArray& data = record.data;
    qint64 count = countBytes == 1 ? u8(data, at) : u16(data, at);
    at += countBytes;
    const quint8 options = u8(data, at++);
    bool wide = (options & 0x01) != 0;
    qint64 runs = 0;
    qint64 phonetic = 0;
    // The counts of runs and phonetic bytes stand before the characters, in this order, while
    // their data stand behind them; they are kept for the jump at the end.
    if ((options & 0x08) != 0) {
        runs = u16(data, at);
        at += 2;
    }
    if ((options & 0x04) != 0) {
        phonetic = u32(data, at);
        at += 4;
    }
    if (at > data.size())
        return false;
    text.clear();
    // The count comes from the file, so the reservation is capped by the bytes that are there.
    text.reserve(int(std::min<qint64>(count, data.size())));
    while (count > 0) {
        // Finds the first boundary strictly after `at`. When `at` stands on a boundary itself, the
        // piece therefore ends at the next one and is not empty.
        const auto boundary = std::upper_bound(record.continues.begin(), record.continues.end(), at);
        const qint64 end = boundary == record.continues.end() ? data.size() : *boundary;
        // Looked at only while characters are missing. A string that ends exactly on a boundary
        // consumes no options byte, because the next string begins there with its own count.
        if (std::binary_search(record.continues.begin(), record.continues.end(), at)) {
            // The characters go on in a CONTINUE record: its first byte says how wide they are.
            wide = (u8(data, at++) & 0x01) != 0;
        }
        const qint64 width = wide ? 2 : 1;
        // Ten wide characters with 8 bytes left in the piece: four are taken, `at` lands on the
        // boundary, and the other six follow in the width that the next options byte gives.
        const qint64 take = std::min(count, (end - at) / width);
        // No whole character fits before the end of the piece, so the data is cut off; without
        // this exit the loop would not end.
        if (take <= 0)
            return false;
        if (wide) {
            for (qint64 i = 0; i < take; ++i)
                text.append(QChar(char16_t(u16(data, at + 2 * i))));
        } else {
            // The narrow form stores the low bytes of UTF-16 units, which is Latin-1 whatever the
            // workbook's code page is.
            text.append(QString::fromLatin1(data.constData() + at, take));
        }
        at += take * width;
        count -= take;
    }
    // Skips what follows the characters so that `at` stands on the next string of a shared string
    // table. It may pass the end of the data; the caller has to test that.
    at += 4 * runs + phonetic;
    return true;
}

// How a number format shows a number: date parts (day, month, year) and time parts (hours,
// seconds; minutes beside hours) outside quoted text, escaped characters and colours.
ExcelCell::Shown shownByFormat(const QString& format)
{
    const QString lower = format.toLower();
    // These names are no patterns: the d and s in "standard" would otherwise be taken for a day
    // and seconds.
    if (lower == u"general" || lower == u"standard" || lower == u"@")
        return ExcelCell::Shown::Number;
    bool date = false;
    bool month = false;
    bool time = false;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        // Skips to the closing quote, so that 0 "days" remains a number. An unclosed quote ends
        // the scan.
        if (c == u'"') {
            i = lower.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after these three is a literal, a width or a fill character and not
            // part of the pattern.
            ++i;
        } else if (c == u'[') {
            // Brackets hold colours, conditions and elapsed time. [red] is skipped with its d,
            // while [h]:mm counts as a time.
            const qsizetype close = lower.indexOf(u']', i);
            const QString inside = lower.mid(i + 1, close < 0 ? -1 : close - i - 1);
            if (inside == u"h" || inside == u"hh" || inside == u"mm" || inside == u"ss" || inside == u"m" ||
                inside == u"s")
                time = true; // elapsed time
            if (close < 0)
                break;
            i = close;
        } else if (c == u'd' || c == u'y') {
            date = true;
        } else if (c == u'm') {
            month = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        }
    }
    // An m means months unless a time part is present: "mmm" is a date, "h:mm" a time, and
    // "d.m.yyyy h:mm" is both through its d and y.
    date = date || (month && !time);
    if (date && time)
        return ExcelCell::Shown::DateTime;
    if (date)
        return ExcelCell::Shown::Date;
    if (time)
        return ExcelCell::Shown::Time;
    return ExcelCell::Shown::Number;
}

// The number formats that Excel 5.0 and later build in without a FORMAT record.
ExcelCell::Shown builtInShown(int index)
{
    // Reached through shownOf, and only for an index that the workbook itself gives no format for.
    if ((index >= 14 && index <= 17) || (index >= 27 && index <= 31) || index == 36 ||
        (index >= 50 && index <= 58))
        return ExcelCell::Shown::Date;
    if ((index >= 18 && index <= 21) || (index >= 32 && index <= 35) || (index >= 45 && index <= 47))
        return ExcelCell::Shown::Time;
    if (index == 22)
        return ExcelCell::Shown::DateTime;
    return ExcelCell::Shown::Number;
}

QDate dayOf(double serial, bool date1904)
{
    // The whole part of a serial number counts days, the fraction is the time of day, which timeOf
    // takes.
    const auto days = static_cast<qint64>(std::floor(serial));
    if (date1904)
        return QDate(1904, 1, 1).addDays(days);
    // The 1900 system counts a 29 February 1900 that never was: days before it start a day later.
    return days < 61 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

QTime timeOf(double serial)
{
    const double fraction = serial - std::floor(serial);
    // Rounded, not truncated: eight o'clock is a third of a day, which a double holds slightly too
    // small, and truncation could show 07:59:59.
    const auto seconds = static_cast<int>(std::llround(fraction * 86400.0));
    // A fraction such as 0.999999 rounds to 86400 seconds, which would wrap to midnight of the
    // same day; it stays at 23:59:59.
    return QTime(0, 0).addSecs(std::min(seconds, 86399));
}

} // namespace

QString ExcelCell::asText(bool date1904) const
{
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    case Kind::Number:
        break;
    }
    // A number that is not shown as a date falls through to the plain form below.
    switch (isDate() ? shown : Shown::Number) {
    case Shown::Date:
        return dayOf(number, date1904).toString(QStringLiteral("yyyy-MM-dd"));
    case Shown::DateTime:
        return dayOf(number, date1904).toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
               timeOf(number).toString(QStringLiteral("HH:mm:ss"));
    case Shown::Time:
        return timeOf(number).toString(QStringLiteral("HH:mm:ss"));
    case Shown::Number:
        break;
    }
    // Fifteen significant digits, as Excel keeps them, hide binary residue: 0.30000000000000004
    // becomes 0.3.
    return QString::number(number, 'g', 15);
}

// Dates with a time are wall-clock times, kept as the firm database keeps its dates (not through the
// local zone, which would lose the times it skips).
QVariant ExcelCell::asDate(bool date1904) const
{
    switch (isDate() ? shown : Shown::Number) {
    case Shown::Date:
        return dayOf(number, date1904);
    case Shown::DateTime:
        return QDateTime(dayOf(number, date1904), timeOf(number), Qt::UTC);
    case Shown::Time:
        // A time without a day is put on 30 December 1899, the zero day of serial numbers from
        // March 1900 on.
        return QDateTime(QDate(1899, 12, 30), timeOf(number), Qt::UTC);
    case Shown::Number:
        break;
    }
    return {};
}

const ExcelCell* ExcelSheet::cell(unsigned row, unsigned short column) const
{
    // rowStart_ has one entry more than there are rows, so this rejects rows past the end and also
    // any row of a sheet that has not been through finish().
    if (row + 1 >= rowStart_.size())
        return nullptr;
    // The row's cells lie between its own entry and the next; they are sorted by column, so a
    // binary search finds the cell. The pointer returned points into the sheet and lives no longer
    // than it.
    const auto first = cells_.begin() + qsizetype(rowStart_[row]);
    const auto last = cells_.begin() + qsizetype(rowStart_[row + 1]);
    const auto found = std::lower_bound(
        first, last, column, [](const ExcelCell& cell, unsigned short c) { return cell.column < c; });
    return found != last && found->column == column ? &*found : nullptr;
}

void ExcelSheet::finish()
{
    // A cell given twice keeps its last value.
    std::stable_sort(cells_.begin(), cells_.end(), [](const ExcelCell& a, const ExcelCell& b) {
        // Only the position is compared. The stable sort leaves cells of equal position in file
        // order, on which the merging below depends.
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::vector<ExcelCell> unique;
    unique.reserve(cells_.size());
    for (ExcelCell& cell : cells_) {
        if (!unique.empty() && unique.back().row == cell.row && unique.back().column == cell.column)
            unique.back() = std::move(cell);
        else
            unique.push_back(std::move(cell));
    }
    cells_ = std::move(unique);
    // Needs rows_ to be set already. Two cells in row 0, none in row 1 and one in row 2 give 0, 2,
    // 2, 3; an empty row has equal neighbours, and the last entry is the count of cells.
    rowStart_.assign(std::size_t(rows_) + 1, 0);
    std::size_t at = 0;
    for (unsigned row = 0; row <= rows_; ++row) {
        while (at < cells_.size() && cells_[at].row < row)
            ++at;
        rowStart_[row] = at;
    }
}

// Reads the records of a workbook: the globals (formats, code page, shared strings, the list of
// worksheets) and the cells of one worksheet.
class WorkbookReader
{
  public:
    // The code page is taken over from the book, so a reader made for a worksheet decodes with the
    // page that the globals pass found.
    explicit WorkbookReader(ExcelWorkbook& book) : book_(book), codePage_(codePageNumbered(book.codePage_)) {}

    void readGlobals()
    {
        Records records(book_.stream_, 0);
        Record record;
        if (!records.next(record))
            throw notExpectedFormat();
        // The first record says what kind of substream begins the stream: from version 5 on it has
        // to be the globals, before that a single worksheet or an Excel 4.0 workbook.
        const int sheetType = u16(record.data, 2);
        if (book_.version_ >= 5 && sheetType != SheetWorkbookGlobals)
            throw notExpectedFormat();
        if (book_.version_ < 5 && sheetType != SheetWorksheet && sheetType != SheetWorkspace)
            throw notExpectedFormat();
        if (book_.version_ < 5 && sheetType == SheetWorksheet) {
            // An Excel 2.x to 4.0 worksheet is a file of its own, named as its file.
            book_.sheetNames_ << QFileInfo(book_.path_).completeBaseName();
            // The worksheet starts with the file, and so the loop below runs over the sheet's own
            // records.
            book_.sheetOffsets_.push_back(0);
        }
        while (records.next(record) && record.type != rec::Eof)
            global(record);
    }

    // A record of the globals that the cells need.
    void global(const Record& record)
    {
        const QByteArray& data = record.data;
        switch (record.type) {
        case rec::FilePass:
            throw notExpectedFormat(); // a protected workbook
        case rec::CodePage:
            // 0x8000 is Excel's mark for the Macintosh character set, which is code page 10000.
            book_.codePage_ = u16(data, 0) == 0x8000 ? 10000 : u16(data, 0);
            // 0x8001 is Excel's own mark for the Windows set, 367 is ASCII, which 1252 contains,
            // and 1200 is UTF-16 and no page for byte strings.
            if (book_.codePage_ == 0x8001 || book_.codePage_ == 367 || book_.codePage_ == 1200)
                book_.codePage_ = 1252;
            // byteString decodes with this member, so it has to change along with the number;
            // texts read afterwards use the new page.
            codePage_ = codePageNumbered(book_.codePage_);
            break;
        case rec::DateMode:
            book_.date1904_ = u16(data, 0) == 1;
            break;
        case rec::Format:
            if (book_.version_ == 8) {
                // The index of the format takes the first two bytes, its string follows.
                qint64 at = 2;
                QString text;
                if (readUnicode(record, at, 2, text))
                    addFormat(u16(data, 0), text);
            } else if (book_.version_ == 5) {
                addFormat(u16(data, 0), byteString(data, 3, u8(data, 2)));
            } else { // BIFF4 numbers its formats in their order
                addFormat(book_.formatCount_, byteString(data, 3, u8(data, 2)));
            }
            break;
        case rec::Format2:
            addFormat(book_.formatCount_, byteString(data, 1, u8(data, 0)));
            break;
        case rec::Xf:
            // Cells name an XF by its position, so each one is stored, even if its format is
            // plain. The format index stands at byte 2 here and at byte 1 in the older layouts.
            book_.xfFormats_.push_back(u16(data, 2));
            break;
        case rec::Xf3:
        case rec::Xf4:
            book_.xfFormats_.push_back(u8(data, 1));
            break;
        case rec::Sst:
            readSharedStrings(record);
            break;
        case rec::BoundSheet:
        case rec::BundleSheet:
            addSheet(record);
            break;
        default:
            break;
        }
    }

    void readSheet(qint64 from, ExcelSheet& sheet)
    {
        sheet_ = &sheet;
        Records records(book_.stream_, from);
        Record record;
        // Counts open substreams: the worksheet's first record makes it 1, an embedded chart 2.
        // The chart's end brings it back to 1 and reading goes on; the worksheet's end makes it 0.
        int depth = 0;
        unsigned dimensionRows = 0;
        unsigned short dimensionColumns = 0;
        const unsigned maxRows = book_.version_ == 8 ? 65536 : 16384;
        while (records.next(record)) {
            const QByteArray& data = record.data;
            if (record.type == rec::Bof || record.type == rec::Bof2 || record.type == rec::Bof3 ||
                record.type == rec::Bof4) {
                ++depth;
                continue;
            }
            if (record.type == rec::Eof) {
                if (--depth <= 0)
                    break;
                continue;
            }
            if (depth > 1)
                continue; // a chart inside the worksheet
            // Worksheets of these versions carry formats, XF records and the code page among their
            // cells, and cells refer to those that came before.
            if (book_.version_ < 5)
                global(record);
            if (record.type == rec::Dimensions || record.type == rec::Dimensions2) {
                // BIFF8 has 32-bit row numbers here, which moves the columns from byte 6 to byte
                // 10. The fields name the row and column after the last, so they serve as counts
                // unchanged.
                const bool wide = book_.version_ == 8 && record.type == rec::Dimensions;
                dimensionRows = std::min<unsigned>(wide ? u32(data, 4) : u16(data, 2), maxRows);
                dimensionColumns = std::min<unsigned short>(wide ? u16(data, 10) : u16(data, 6), MaxColumns);
                continue;
            }
            // The text belongs to the formula cell read before it, and the record has no position
            // of its own.
            if (record.type == rec::String || (book_.version_ == 2 && record.type == rec::String2)) {
                formulaText(record);
                continue;
            }
            // A new cell ends the wait for a text, so a later STRING record cannot end up in an
            // older formula. Other records between the formula and its text leave the wait alone.
            if (isCellRecord(record.type))
                pending_ = false;
            cell(record);
        }
        std::vector<ExcelCell>& cells = sheet.cells_;
        // Positions are 16 bits wide in the file and may lie beyond the limits of the version;
        // such cells go, and the extents are cut to match.
        cells.erase(std::remove_if(
                        cells.begin(), cells.end(),
                        [maxRows](const ExcelCell& c) { return c.row >= maxRows || c.column >= MaxColumns; }),
                    cells.end());
        extentRows_ = std::min(extentRows_, maxRows);
        extentColumns_ = std::min<unsigned>(extentColumns_, MaxColumns);
        // The larger of both counts is taken: DIMENSIONS may be missing or too small, and rows_
        // must lie beyond the row of each stored cell for finish() to index them all.
        sheet.rows_ = std::max(dimensionRows, extentRows_);
        sheet.columns_ = static_cast<unsigned short>(std::max<unsigned>(dimensionColumns, extentColumns_));
        sheet.finish();
    }

  private:
    QString byteString(const QByteArray& data, qint64 at, qint64 length) const
    {
        // Cuts the length to the bytes that are there: 20 bytes asked for at offset 8 of 18 give
        // 10. A start beyond the end gives an empty text.
        if (at + length > data.size())
            length = std::max<qint64>(0, data.size() - at);
        return codePage_.decode(data.constData() + std::min<qint64>(at, data.size()), int(length));
    }

    void readSharedStrings(const Record& record)
    {
        // The first count, at byte 0, is that of all uses in the workbook; the second is the
        // number of strings stored here.
        const quint32 unique = u32(record.data, 4);
        // A string takes at least three bytes, two for its count and one for its options, so 300
        // bytes of data reserve room for 100 at most, whatever the count claims.
        book_.sharedStrings_.reserve(std::min<std::size_t>(unique, std::size_t(record.data.size() / 3)));
        qint64 at = 8;
        QString text;
        for (quint32 i = 0; i < unique && at < record.data.size(); ++i) {
            // After a failed string the start of the next is unknown. Those already read keep
            // their indexes; cells that point past them become empty in cell().
            if (!readUnicode(record, at, 2, text))
                break;
            book_.sharedStrings_.push_back(text);
        }
    }

    void addSheet(const Record& record)
    {
        const QByteArray& data = record.data;
        const qint64 offset = u32(data, 0);
        const int type = u8(data, 5);
        // Skipped sheets get no index, so sheet numbers count worksheets alone.
        if (type != 0)
            return; // a chart, a macro sheet or a module
        // Checked once here, so that readSheet can start at the offset and meet the beginning of a
        // substream.
        if (offset < 0 || offset + 4 > book_.stream_.size() ||
            (u16(book_.stream_, offset) != rec::Bof && u16(book_.stream_, offset) != rec::Bof4))
            throw damagedFile(book_.path_);
        QString name;
        if (book_.version_ == 8) {
            qint64 at = 6;
            readUnicode(record, at, 1, name);
        } else {
            name = byteString(data, 7, u8(data, 6));
        }
        // Both lists grow together; sheet() uses a position in the names as an index into the
        // offsets.
        book_.sheetNames_ << name;
        book_.sheetOffsets_.push_back(offset);
    }

    static bool isCellRecord(quint16 type)
    {
        switch (type) {
        case rec::Blank2:
        case rec::Integer2:
        case rec::Number2:
        case rec::Label2:
        case rec::BoolErr2:
        case rec::Formula:
        case rec::Blank:
        case rec::Number:
        case rec::Label:
        case rec::BoolErr:
        case rec::Formula3:
        case rec::Formula4:
        case rec::Rk:
        case rec::MulRk:
        case rec::MulBlank:
        case rec::RString:
        case rec::LabelSst:
            return true;
        default:
            return false;
        }
    }

    // A repeated index replaces the earlier format, but the count still goes up: the older
    // versions use it as the next index.
    void addFormat(int index, const QString& format)
    {
        book_.formatShown_[index] = shownByFormat(format);
        ++book_.formatCount_;
    }

    ExcelCell::Shown shownOf(int formatIndex) const
    {
        const auto found = book_.formatShown_.find(formatIndex);
        // A format given by the workbook goes before the built-in one of the same index.
        if (found != book_.formatShown_.end())
            return found->second;
        return book_.version_ >= 5 ? builtInShown(formatIndex) : ExcelCell::Shown::Number;
    }

    ExcelCell::Shown shownOfXf(int xf) const
    {
        // A cell that names an unknown XF still keeps its value, shown as a plain number.
        return xf >= 0 && std::size_t(xf) < book_.xfFormats_.size()
                   ? shownOf(book_.xfFormats_[std::size_t(xf)])
                   : ExcelCell::Shown::Number;
    }

    // Widens the used area without storing a cell, so blank and error cells count for the size of
    // the sheet: row 9, column 2 makes it at least 10 by 3.
    void touch(unsigned row, unsigned column)
    {
        extentRows_ = std::max(extentRows_, row + 1);
        extentColumns_ = std::max(extentColumns_, column + 1);
    }

    // The reference returned is good only until the next add, which may move the cells in memory.
    ExcelCell& add(unsigned row, unsigned short column, ExcelCell::Kind kind, ExcelCell::Shown shown = {})
    {
        touch(row, column);
        if (sheet_->cells_.size() >= MaxCells)
            throw damagedFile(book_.path_);
        ExcelCell& cell = sheet_->cells_.emplace_back();
        cell.row = row;
        cell.column = column;
        cell.kind = kind;
        cell.shown = shown;
        return cell;
    }

    // A number that is none (not finite) is no value, as an error is.
    void number(unsigned row, unsigned short column, double value, ExcelCell::Shown shown)
    {
        if (std::isfinite(value))
            add(row, column, ExcelCell::Kind::Number, shown).number = value;
        else
            touch(row, column);
    }

    void text(unsigned row, unsigned short column, QString value)
    {
        add(row, column, ExcelCell::Kind::Text).text = std::move(value);
    }

    // The last result of a formula: a number, a truth value, an error (no value), an empty text,
    // or a text in the STRING record that follows.
    void formulaResult(unsigned row, unsigned short column, const QByteArray& data, qint64 at,
                       ExcelCell::Shown shown)
    {
        // The result fills eight bytes. 0xFFFF in the last two would make a double that is not a
        // number, so it marks the other kinds, told apart by the first byte.
        if (u16(data, at + 6) != 0xFFFF) {
            number(row, column, f64(data, at), shown);
            return;
        }
        switch (u8(data, at)) {
        case 0:
            // The cell is stored at once with an empty text, which remains if no STRING record
            // follows.
            add(row, column, ExcelCell::Kind::Text);
            pending_ = true;
            // Kept as an index, because a pointer would not survive the growth of the vector.
            pendingIndex_ = sheet_->cells_.size() - 1;
            break;
        case 1:
            add(row, column, ExcelCell::Kind::Boolean).number = u8(data, at + 2) != 0 ? 1 : 0;
            break;
        case 3:
            text(row, column, QString());
            break;
        default:
            touch(row, column); // an error value
            break;
        }
    }

    void formulaText(const Record& record)
    {
        if (!pending_)
            return;
        ExcelCell& cell = sheet_->cells_[pendingIndex_];
        // The text has a different form in each group of versions: Unicode in BIFF8, a byte string
        // with a one-byte length in BIFF2 and with a two-byte length between them.
        if (book_.version_ == 8) {
            qint64 at = 0;
            readUnicode(record, at, 2, cell.text);
        } else if (book_.version_ == 2) {
            cell.text = byteString(record.data, 1, u8(record.data, 0));
        } else {
            cell.text = byteString(record.data, 2, u16(record.data, 0));
        }
        // One text per formula: a second STRING record is ignored.
        pending_ = false;
    }

    void cell(const Record& record)
    {
        const QByteArray& data = record.data;
        // Read from whatever record comes, but used only in the branches for cell records, which
        // begin with row and column.
        const unsigned row = u16(data, 0);
        const unsigned short column = u16(data, 2);
        if (book_.version_ == 2) {
            // Cells of Excel 2.x carry their format in their attributes.
            const ExcelCell::Shown shown = shownOf(u8(data, 5) & 0x3F);
            // Three attribute bytes follow the position, so the values start at byte 7. The number
            // format is the low six bits of the second one.
            switch (record.type) {
            case rec::Blank2:
                touch(row, column);
                return;
            case rec::Integer2:
                number(row, column, u16(data, 7), shown);
                return;
            case rec::Number2:
                number(row, column, f64(data, 7), shown);
                return;
            case rec::Label2:
                text(row, column, byteString(data, 8, u8(data, 7)));
                return;
            case rec::BoolErr2:
                boolErr(row, column, u8(data, 7), u8(data, 8));
                return;
            case rec::Formula:
                formulaResult(row, column, data, 7, shown);
                return;
            default:
                return;
            }
        }
        switch (record.type) {
        case rec::Blank:
            touch(row, column);
            break;
        case rec::MulBlank:
            // The last two bytes hold the last column of the run; touching that one covers the
            // columns before it.
            if (data.size() >= 6)
                touch(row, u16(data, data.size() - 2));
            break;
        case rec::Number:
            number(row, column, f64(data, 6), shownOfXf(u16(data, 4)));
            break;
        case rec::Rk:
            number(row, column, rkNumber(u32(data, 6)), shownOfXf(u16(data, 4)));
            break;
        case rec::MulRk:
            // Row and first column (4 bytes), then six bytes per number (XF and packed value),
            // then the last column (2 bytes): 24 bytes of data hold (24 - 6) / 6 = 3 numbers. The
            // column test keeps the cast within range.
            for (qint64 i = 0, n = (data.size() - 6) / 6; i < n && column + i < MaxColumns; ++i)
                number(row, static_cast<unsigned short>(column + i), rkNumber(u32(data, 6 + 6 * i)),
                       shownOfXf(u16(data, 4 + 6 * i)));
            break;
        case rec::Label:
        case rec::RString:
            if (book_.version_ == 8) {
                qint64 at = 6;
                QString value;
                readUnicode(record, at, 2, value);
                text(row, column, value);
            } else {
                // The formatting runs that RSTRING has behind its characters are not read.
                text(row, column, byteString(data, 8, u16(data, 6)));
            }
            break;
        case rec::LabelSst: {
            const quint32 index = u32(data, 6);
            // An index past the strings that could be read leaves the cell empty but within the
            // used area.
            if (index < book_.sharedStrings_.size())
                text(row, column, book_.sharedStrings_[index]);
            else
                touch(row, column);
            break;
        }
        case rec::BoolErr:
            boolErr(row, column, u8(data, 6), u8(data, 7));
            break;
        case rec::Formula:
        case rec::Formula3:
        case rec::Formula4:
            formulaResult(row, column, data, 6, shownOfXf(u16(data, 4)));
            break;
        default:
            break;
        }
    }

    void boolErr(unsigned row, unsigned short column, quint8 value, quint8 isError)
    {
        // The flag says whether the value is an error code; an error is stored as no cell, so it
        // reads as null.
        if (isError != 0)
            touch(row, column);
        else
            add(row, column, ExcelCell::Kind::Boolean).number = value != 0 ? 1 : 0;
    }

    // The reader writes to the book, also while it reads a worksheet of an older version; sheet()
    // therefore passes a copy.
    ExcelWorkbook& book_;
    CodePage codePage_;
    ExcelSheet* sheet_ = nullptr;
    bool pending_ = false; // a formula cell whose text comes in the next STRING record
    std::size_t pendingIndex_ = 0;
    // Not reset between worksheets, so a reader serves for one sheet.
    unsigned extentRows_ = 0;
    unsigned extentColumns_ = 0;
};

ExcelWorkbook::ExcelWorkbook(const QByteArray& file, const QString& path) : path_(path)
{
    if (file.size() > MaxFileSize)
        throw damagedFile(path);
    const bool fromCompound = CompoundFile::recognizes(file);
    bool biff5Stream = false;
    if (fromCompound) {
        try {
            const CompoundFile compound(file);
            std::optional<QByteArray> workbook = compound.stream(QStringLiteral("Workbook"));
            // "Workbook" is the BIFF8 stream and is tried first, so a file that holds both streams
            // is read as BIFF8.
            if (!workbook) {
                workbook = compound.stream(QStringLiteral("Book")); // Excel 5.0/95
                biff5Stream = true;
            }
            if (!workbook)
                throw notExpectedFormat(); // a document of another program, or of Excel 2007 encrypted
            stream_ = *workbook;
        } catch (const DamagedCompoundFile&) {
            // Damage inside the container is reported in the same way as other damage, with the
            // path of the file.
            throw damagedFile(path);
        }
    } else {
        stream_ = file;
    }
    // The type of the first record gives the version up to BIFF4; from BIFF5 on the type is the
    // same and the version field decides.
    switch (u16(stream_, 0)) {
    case rec::Bof:
        // BIFF8 says 0x0600, BIFF5 0x0500; a writer that says neither is taken by the stream's name.
        if (!fromCompound)
            throw notExpectedFormat();
        version_ = u16(stream_, 4) == 0x0600 ? 8 : u16(stream_, 4) == 0x0500 ? 5 : (biff5Stream ? 5 : 8);
        break;
    case rec::Bof4:
        version_ = 4;
        break;
    case rec::Bof3:
        version_ = 3;
        break;
    case rec::Bof2:
        version_ = 2;
        break;
    default:
        throw notExpectedFormat();
    }
    // The reader depends on stream_ and version_, so it comes last.
    WorkbookReader reader(*this);
    reader.readGlobals();
}

ExcelSheet ExcelWorkbook::sheet(int index) const
{
    ExcelSheet sheet;
    // An unknown index gives a sheet without rows instead of an error.
    if (index < 0 || std::size_t(index) >= sheetOffsets_.size())
        return sheet;
    // The reader changes its book and this method is const, so it works on a copy. The stream
    // itself is shared by QByteArray, not duplicated.
    ExcelWorkbook copy = *this;
    // The older formats are numbered in the order they are met, so a second reading has to start
    // again from zero and from an empty XF list.
    if (version_ < 5) { // an Excel 2.x to 4.0 sheet keeps its formats among its cells: read again
        copy.formatShown_.clear();
        copy.formatCount_ = 0;
        copy.xfFormats_.clear();
    }
    WorkbookReader reader(copy);
    reader.readSheet(sheetOffsets_[std::size_t(index)], sheet);
    return sheet;
}

} // namespace zv::foreign
