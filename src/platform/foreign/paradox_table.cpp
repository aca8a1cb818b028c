/*
 * Reads a Paradox table record by record through pxlib, which is loaded at run time, and hands out
 * each field as a QVariant. Opening first checks the file's structure, then lets pxlib open it,
 * then lays out the columns by type, offset and length. After that readNext fills one shared
 * record buffer and readValue decodes a field out of it, so a value has to be read before the next
 * record replaces the buffer. Memo and blob contents come from the .mb file beside the table,
 * through a reader of its own and not through pxlib.
 */
#include "platform/foreign/paradox_table.h"

#include "platform/foreign/byte_order.h"
#include "platform/foreign/code_page.h"
#include "platform/foreign/foreign_error.h"
#include "platform/foreign/mapped_file.h"
#include "platform/foreign/paradox_header.h"
#include "platform/runtime/shared_library.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
extern "C" {
#include <paradox.h>
}

namespace zv::foreign
{

namespace
{

// Drops pxlib's messages; failures are noticed here by the return values of its functions.
void ignoreMessage(pxdoc_t*, int, const char*, void*) {}
// These three callbacks go to pxlib together and must stay on the same heap: what calloc or
// realloc gave is released with free, also for texts that pxlib hands to readValue.
void* allocate(pxdoc_t*, size_t size, const char*)
{
    return std::calloc(1, size);
}
void* reallocate(pxdoc_t*, void* memory, size_t size, const char*)
{
    return std::realloc(memory, size);
}
void release(pxdoc_t*, void* memory)
{
    std::free(memory);
}

// Compares names without regard to case, since on a case-sensitive file system KUNDEN.DB may stand
// beside kunden.mb. An empty result means there is no memo file, which is no error yet: the table
// still opens, and readValue complains when a blob needs the file.
QString memoFileBeside(const QFileInfo& table)
{
    const QDir folder = table.absoluteDir();
    for (const QString& entry : folder.entryList(QDir::Files)) {
        const QFileInfo candidate(entry);
        if (candidate.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0 &&
            candidate.suffix().compare(QLatin1String("mb"), Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

// The declared type has to agree with what readValue returns for the same Paradox type; a change
// in one switch needs a look at the other. Dates, times and timestamps all become Date.
ForeignType typeOf(char paradoxType)
{
    switch (paradoxType) {
    case pxfDate:
    case pxfTime:
    case pxfTimestamp:
        return ForeignType::Date;
    case pxfShort:
        return ForeignType::Integer;
    case pxfLong:
    case pxfAutoInc:
        return ForeignType::Long;
    case pxfCurrency:
        return ForeignType::Currency;
    case pxfNumber:
        return ForeignType::Double;
    case pxfBCD:
        return ForeignType::Decimal;
    case pxfLogical:
        return ForeignType::Boolean;
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
        return ForeignType::Memo;
    case pxfBLOb:
    case pxfOLE:
    case pxfGraphic:
        return ForeignType::LongBinary;
    case pxfBytes:
        return ForeignType::Binary;
    default:
        return ForeignType::Text;
    }
}

// Whether a field's size is the one its type has. pxlib copies a number field's bytes into a
// buffer of its type's size, whatever size the header gives.
bool sizeFitsType(char paradoxType, int size)
{
    switch (paradoxType) {
    case pxfLogical:
        return size == 1;
    case pxfShort:
        return size == 2;
    case pxfDate:
    case pxfTime:
    case pxfLong:
    case pxfAutoInc:
        return size == 4;
    case pxfCurrency:
    case pxfNumber:
    case pxfTimestamp:
        return size == 8;
    case pxfBCD:
        return size == 17;
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
    case pxfBLOb:
    case pxfOLE:
    case pxfGraphic:
        return size >= 10; // the place, length and modification number of the blob in the .mb
    default:
        // Texts and byte fields have the width the table declares, so here just an empty or
        // negative size is refused.
        return size > 0;
    }
}

// Paradox counts days from 1 January of the year 1 (day 1), Julian day 1721426.
QDate dateOfDayNumber(long days)
{
    return QDate::fromJulianDay(qint64(days) + 1721425);
}

// The memo file (.mb) of a Paradox table. pxlib's own reading of it overruns its stack, so the
// blobs are read here: a record's memo field ends in ten bytes (where the blob is, its length, its
// modification number); short memos stand whole in the leading part of the field.
class ParadoxMemoFile
{
  public:
    explicit ParadoxMemoFile(const QString& path) : file_(path) {}

    QByteArray read(const unsigned char* field, int length) const
    {
        // The ten closing bytes follow the leading part. In a field of 20 bytes the leading part
        // is 10, the place stands at byte 10 and the length at byte 14.
        const int leading = length - 10;
        if (leading < 0)
            throw notExpectedFormat();
        const std::uint32_t place = littleEndian32(field + leading);
        const qint64 size = littleEndian32(field + leading + 4);
        // The blob fits into the leading part, so the memo file is not touched and the place is
        // ignored.
        if (size <= leading)
            return QByteArray(reinterpret_cast<const char*>(field), size);
        // The low byte of the place is an index, the rest the offset of a block. 0x1203 means
        // entry 3 of the block at 0x1200.
        const qint64 block = place & 0xFFFFFF00u;
        const int index = place & 0xFF;
        qint64 start = 0;
        if (index == 0xFF) {
            start = block + 9; // a block of its own: type, size in blocks, length, modification
        } else {
            // An entry has five bytes, the first of which gives the blob's start in units of 16
            // bytes. For place 0x1203 the entry is at 0x1200 + 12 + 15 = 0x121B; if its first byte
            // is 5, the blob starts at 0x1200 + 80 = 0x1250.
            const qint64 entry = block + 12 + qint64(index) * 5; // the block's table of small blobs
            if (!file_.holds(entry, 5))
                throw notExpectedFormat();
            start = block + qint64(static_cast<unsigned char>(file_.data()[entry])) * 16;
        }
        const QByteArrayView bytes = file_.bytes(start, size);
        // The length comes from the record and may point past the end of the memo file; a part of
        // a blob is refused rather than returned.
        if (bytes.size() != size)
            throw notExpectedFormat();
        return bytes.toByteArray();
    }

  private:
    MappedFile file_;
};

// pxlib with the functions the reader uses, loaded when the first Paradox table opens rather than
// at the program's start (it brings the GNOME structured-file library and its own libraries with
// it); booted once.
struct PxFunctions {
    // The members are filled by position in px(), so their order must be the same as that of the
    // list there. Two neighbours of the same signature could be swapped without the compiler
    // noticing.
    decltype(&PX_close) close;
    decltype(&PX_delete) deleteDocument;
    decltype(&PX_get_data_alpha) getDataAlpha;
    decltype(&PX_get_data_bcd) getDataBcd;
    decltype(&PX_get_data_byte) getDataByte;
    decltype(&PX_get_data_bytes) getDataBytes;
    decltype(&PX_get_data_double) getDataDouble;
    decltype(&PX_get_data_long) getDataLong;
    decltype(&PX_get_data_short) getDataShort;
    decltype(&PX_get_fields) getFields;
    decltype(&PX_get_num_fields) getNumFields;
    decltype(&PX_get_num_records) getNumRecords;
    decltype(&PX_get_record) getRecord;
    decltype(&PX_get_recordsize) getRecordsize;
    decltype(&PX_new2) new2;
    decltype(&PX_open_file) openFile;
};

// The static local is initialised once, at the first call, also when several threads arrive
// together. If the initialiser throws, the next call tries again.
const PxFunctions& px()
{
    static const PxFunctions functions = [] {
        // Static as well, so that the library stays loaded as long as the function pointers into
        // it are in use.
        static const runtime::SharedLibrary library("libpx.so.0");
        ZV_SHARED_FUNCTION(library, PX_boot)();
        return PxFunctions{
            ZV_SHARED_FUNCTION(library, PX_close),
            ZV_SHARED_FUNCTION(library, PX_delete),
            ZV_SHARED_FUNCTION(library, PX_get_data_alpha),
            ZV_SHARED_FUNCTION(library, PX_get_data_bcd),
            ZV_SHARED_FUNCTION(library, PX_get_data_byte),
            ZV_SHARED_FUNCTION(library, PX_get_data_bytes),
            ZV_SHARED_FUNCTION(library, PX_get_data_double),
            ZV_SHARED_FUNCTION(library, PX_get_data_long),
            ZV_SHARED_FUNCTION(library, PX_get_data_short),
            ZV_SHARED_FUNCTION(library, PX_get_fields),
            ZV_SHARED_FUNCTION(library, PX_get_num_fields),
            ZV_SHARED_FUNCTION(library, PX_get_num_records),
            ZV_SHARED_FUNCTION(library, PX_get_record),
            ZV_SHARED_FUNCTION(library, PX_get_recordsize),
            ZV_SHARED_FUNCTION(library, PX_new2),
            ZV_SHARED_FUNCTION(library, PX_open_file),
        };
    }();
    return functions;
}

// A pxlib document, closed and freed with its owner also when the opening fails half-way.
struct PxDocument {
    // May be null when pxlib can not create the document; the owner has to test it, and the
    // destructor then does nothing.
    pxdoc_t* doc = px().new2(ignoreMessage, allocate, reallocate, release);
    // Set by the owner once openFile has succeeded. Until then the destructor frees the document
    // without closing it.
    bool open = false;
    PxDocument() = default;
    PxDocument(const PxDocument&) = delete;
    PxDocument& operator=(const PxDocument&) = delete;
    ~PxDocument()
    {
        if (doc && open)
            px().close(doc);
        if (doc)
            px().deleteDocument(doc);
    }
};

// Holds the open document, the column layout and the buffer for the current record. Many steps of
// the constructor can throw; the members built so far are then destroyed, and document_ gives the
// pxlib document back.
class ParadoxTable : public ForeignTable
{
  public:
    explicit ParadoxTable(const QString& path) : name_(QFileInfo(path).completeBaseName())
    {
        if (!document_.doc)
            throw notExpectedFormat();
        doc_ = document_.doc;
        {
            // The check has to come before openFile, as pxlib would follow a damaged block chain.
            // The mapping lives in this inner scope and is gone before pxlib opens the file.
            const MappedFile file(path);
            switch (checkParadoxTable(QByteArrayView(file.data(), file.size()))) {
            case ParadoxCheck::Sound:
                break;
            case ParadoxCheck::NotParadox:
                throw notExpectedFormat();
            case ParadoxCheck::Damaged:
                throw damagedFile(path);
            }
        }
        if (px().openFile(doc_, QFile::encodeName(path).constData()) < 0)
            throw notExpectedFormat();
        // Must follow the successful opening directly: the exceptions thrown below rely on it to
        // have the document closed.
        document_.open = true;
        if (!doc_->px_head)
            throw notExpectedFormat();
        const pxhead_t* head = doc_->px_head;
        // Needed before the loop over the fields, which decodes their names with it.
        codePage_ = codePageNumbered(head->px_doscodepage);
        const QString memoPath = memoFileBeside(QFileInfo(path));
        if (!memoPath.isEmpty())
            memo_ = std::make_unique<ParadoxMemoFile>(memoPath);
        const int count = px().getNumFields(doc_);
        pxfield_t* fields = px().getFields(doc_);
        if (count <= 0 || !fields)
            throw notExpectedFormat();
        // The fields lie in the record one after the other without gaps. Lengths of 10, 2 and 4
        // give the offsets 0, 10 and 12, and the sum 16 is what the record must hold at least.
        int offset = 0;
        for (int i = 0; i < count; ++i) {
            // Also guarantees the ten closing bytes of blob fields, on which the subtractions in
            // readValue depend.
            if (!sizeFitsType(fields[i].px_ftype, fields[i].px_flen))
                throw damagedFile(path);
            const ForeignType type = typeOf(fields[i].px_ftype);
            const QString fieldName = codePage_.decode(fields[i].px_fname, int(qstrlen(fields[i].px_fname)));
            // A size is reported for texts; fields of other types get 0.
            fields_.push_back({fieldName, type, type == ForeignType::Text ? fields[i].px_flen : 0});
            columns_.push_back({fields[i].px_ftype, offset, fields[i].px_flen});
            offset += fields[i].px_flen;
        }
        recordSize_ = px().getRecordsize(doc_);
        // Without this test readValue could reach past the end of record_ for the last columns.
        if (recordSize_ < offset)
            throw notExpectedFormat();
        record_.resize(recordSize_);
        rowCount_ = px().getNumRecords(doc_);
    }

    QString name() const override { return name_; }
    const std::vector<ForeignField>& fields() const override { return fields_; }
    long rowCount() const override { return rowCount_; }

  protected:
    bool readNext() override
    {
        // current_ is the index of the record in the buffer, -1 before the first. With 3 rows it
        // runs through 0, 1 and 2; the next call sets it to 3 and returns false, as do further
        // calls until restart.
        if (current_ + 1 >= rowCount_) {
            current_ = rowCount_;
            return false;
        }
        ++current_;
        if (!px().getRecord(doc_, static_cast<int>(current_), record_.data()))
            throw notExpectedFormat();
        return true;
    }
    void restart() override { current_ = -1; }
    QVariant readValue(int position) const override
    {
        const Column& column = columns_[position];
        // The pxlib functions take a pointer to non-const data, while record_ is const in this
        // method.
        char* data = const_cast<char*>(record_.data()) + column.offset;
        // Paradox writes no value as a field of zero bytes, whatever its type.
        if (std::all_of(data, data + column.length, [](char byte) { return byte == 0; }))
            return {};
        switch (column.type) {
        case pxfAlpha: {
            char* text = nullptr;
            if (px().getDataAlpha(doc_, data, column.length, &text) <= 0 || !text)
                return {};
            // The text is copied into the QString before pxlib's buffer is released through the
            // document's own free function.
            const QString value = codePage_.decode(text, int(qstrlen(text)));
            doc_->free(doc_, text);
            return value;
        }
        case pxfDate: {
            long days = 0;
            if (px().getDataLong(doc_, data, column.length, &days) <= 0)
                return {};
            const QDate date = dateOfDayNumber(days);
            return date.isValid() ? QVariant(date) : QVariant();
        }
        // Times and timestamps are wall-clock times, kept as the firm database keeps its dates (not
        // through the local zone, which would lose the times it skips).
        case pxfTime: {
            long milliseconds = 0;
            if (px().getDataLong(doc_, data, column.length, &milliseconds) <= 0)
                return {};
            // The field holds the milliseconds since midnight, 3600000 being 01:00. The day is 30
            // December 1899, the zero day of OLE Automation dates.
            return QDateTime(QDate(1899, 12, 30), QTime(0, 0).addMSecs(int(milliseconds)), Qt::UTC);
        }
        case pxfTimestamp: {
            double milliseconds = 0;
            if (px().getDataDouble(doc_, data, column.length, &milliseconds) <= 0)
                return {};
            // Milliseconds counted with the same day numbers as dates: 176400000 / 1000 / 86400
            // gives day 2, and the remainder of 3600000 gives 01:00 on 2 January of the year 1.
            const qint64 whole = static_cast<qint64>(milliseconds);
            const QDate date = dateOfDayNumber(static_cast<long>(whole / 1000 / 86400));
            return QDateTime(date, QTime(0, 0).addMSecs(int(whole % 86400000)), Qt::UTC);
        }
        case pxfShort: {
            short int value = 0;
            if (px().getDataShort(doc_, data, column.length, &value) <= 0)
                return {};
            return qint64(value);
        }
        case pxfLong:
        case pxfAutoInc: {
            long value = 0;
            if (px().getDataLong(doc_, data, column.length, &value) <= 0)
                return {};
            return qint64(value);
        }
        case pxfCurrency:
        case pxfNumber: {
            double value = 0;
            if (px().getDataDouble(doc_, data, column.length, &value) <= 0)
                return {};
            return value;
        }
        case pxfLogical: {
            char value = 0;
            if (px().getDataByte(doc_, data, column.length, &value) <= 0)
                return {};
            return value != 0;
        }
        case pxfBCD: {
            char* text = nullptr;
            if (px().getDataBcd(doc_, reinterpret_cast<unsigned char*>(data), column.length, &text) <= 0 ||
                !text)
                return {};
            const double value = QByteArray(text).toDouble();
            doc_->free(doc_, text);
            return value;
        }
        case pxfMemoBLOb:
        case pxfFmtMemoBLOb:
        case pxfBLOb:
        case pxfGraphic:
        case pxfOLE: {
            const auto* field = reinterpret_cast<const unsigned char*>(data);
            bool empty = true;
            for (int i = 0; i < column.length && empty; ++i)
                empty = field[i] == 0;
            if (empty)
                return {};
            // The blob's length stands six bytes before the end of the field. Without a memo file
            // a blob that fits into the leading part is still readable: in a field of 20 bytes
            // that is up to 10 bytes, and a length of 11 leads to the error.
            if (!memo_ && littleEndian32(field + column.length - 6) > std::uint32_t(column.length - 10))
                throw db::jetError(db::err::FileNotFound, name_ + QStringLiteral(".mb"));
            QByteArray bytes = memo_ ? memo_->read(field, column.length)
                                     : QByteArray(data, int(littleEndian32(field + column.length - 6)));
            if (column.type == pxfMemoBLOb || column.type == pxfFmtMemoBLOb) {
                // Zero bytes at the end are no part of a memo's text; other blobs keep them, as
                // they may be data.
                while (bytes.endsWith('\0'))
                    bytes.chop(1);
                return codePage_.decode(bytes);
            }
            return bytes;
        }
        default: {
            char* bytes = nullptr;
            if (px().getDataBytes(doc_, data, column.length, &bytes) <= 0 || !bytes)
                return {};
            // Takes the full width of the field, zero bytes included, so it must not be measured
            // as a C string.
            QByteArray value(bytes, column.length);
            doc_->free(doc_, bytes);
            return value;
        }
        }
    }

  private:
    struct Column {
        char type;
        int offset;
        int length;
    };

    QString name_;
    // Owns the document; doc_ below is a plain pointer to the same one and must not be freed.
    PxDocument document_;
    pxdoc_t* doc_ = nullptr;
    CodePage codePage_;
    std::vector<ForeignField> fields_;
    std::vector<Column> columns_;
    int recordSize_ = 0;
    std::vector<char> record_;
    long rowCount_ = 0;
    long current_ = -1;
    std::unique_ptr<ParadoxMemoFile> memo_;
};

} // namespace

std::unique_ptr<ForeignTable> openParadoxTable(const QString& path)
{
    // Tested first, so that a missing file is reported as such and not as a wrong format.
    if (!QFileInfo::exists(path))
        throw db::jetError(db::err::FileNotFound, path);
    return std::make_unique<ParadoxTable>(path);
}

} // namespace zv::foreign
