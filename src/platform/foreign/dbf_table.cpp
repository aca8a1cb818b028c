/*
 * Reads the rows of a mapped dBase or FoxPro table as QVariant values. The constructor parses the
 * header, opens the memo file if a column needs one, counts the rows not deleted and, where the
 * header names no code page, scans the texts once to see whether they are UTF-8. After that
 * readNext moves row_ to the next row and readValue decodes a column from it, so a value can be
 * read only after readNext has returned true. Memo columns hold just a block number, which
 * memoValue follows into the memo file.
 */
#include "platform/foreign/dbf_table.h"

#include "platform/foreign/foreign_error.h"
#include "platform/runtime/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdint>
#include <cstring>

namespace zv::foreign
{

namespace
{

// The file beside `table` with the same base name and the extension `extension` in any case.
QString siblingFile(const QFileInfo& table, const QString& extension)
{
    // The folder is listed instead of building a name, so ORDERS.DBF finds orders.fpt on a
    // case-sensitive file system too. The first match wins.
    const QDir folder = table.absoluteDir();
    for (const QString& entry : folder.entryList(QDir::Files)) {
        const QFileInfo candidate(entry);
        if (candidate.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0 &&
            candidate.suffix().compare(extension, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

bool blank(const char* bytes, int length)
{
    for (int i = 0; i < length; ++i) {
        if (bytes[i] != ' ' && bytes[i] != '\0')
            return false;
    }
    return true;
}

QByteArray trimmedAscii(const char* bytes, int length)
{
    return QByteArray(bytes, length).trimmed();
}

// Copied with memcpy because a field can start at an odd address, where reading through an int
// pointer is not allowed.
std::int32_t int32At(const char* bytes)
{
    std::int32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::int64_t int64At(const char* bytes)
{
    std::int64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double doubleAt(const char* bytes)
{
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Text that is no whole number in a Long column is tried as a double, so "12.5" gives 12.5 and not
// Null. Blanks and text such as "****" give Null.
QVariant numberValue(const DbfColumn& column, const char* bytes)
{
    const QByteArray text = trimmedAscii(bytes, column.length);
    if (text.isEmpty())
        return {};
    bool ok = false;
    if (column.field.type == ForeignType::Long) {
        const qint64 whole = text.toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double number = text.toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}

// Reads 8 bytes whatever the column's length, so the caller checks that first. 20240229 is a date;
// 20230229 and blanks are Null.
QVariant dateValue(const char* bytes)
{
    const QByteArray text(bytes, 8);
    const QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant logicalValue(char mark)
{
    switch (mark) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
    case 'J':
    case 'j':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return false;
    default:
        return {};
    }
}

// Visual FoxPro's date and time: a Julian day number and the milliseconds since midnight. A wall-clock
// time, kept as the firm database keeps its dates: not put through the local zone, which would move or
// lose the times it skips when its summer time starts.
QVariant dateTimeValue(const char* bytes)
{
    const std::int32_t day = int32At(bytes);
    const std::int32_t milliseconds = int32At(bytes + 4);
    // Day 0 is the empty value. Day 2451545 with 43200000 milliseconds gives 1 January 2000,
    // 12:00.
    if (day == 0)
        return {};
    const QDate date = QDate::fromJulianDay(day);
    if (!date.isValid())
        return {};
    return QDateTime(date, QTime(0, 0).addMSecs(milliseconds), Qt::UTC);
}

} // namespace

// Members are initialised in the order of their declaration: header_ needs the mapped file_ and
// codePage_ needs header_, so the class must keep declaring them in that order.
DbfTable::DbfTable(const QString& path)
    : name_(QFileInfo(path).completeBaseName()), file_(path),
      header_(readDbfHeader(QByteArrayView(file_.data(), file_.size()))),
      codePage_(codePageNumbered(header_.codePage))
{
    bool hasMemoFields = false;
    for (const DbfColumn& column : header_.columns) {
        fields_.push_back(column.field);
        hasMemoFields = hasMemoFields || column.type == 'M' || column.type == 'G' || column.type == 'P' ||
                        (column.type == 'B' && !header_.visualFoxPro);
    }
    if (hasMemoFields) {
        // A version byte that tells of no memo file leaves the kind open: .dbt is tried first,
        // then .fpt. The kind follows the file found, since the two are laid out differently.
        DbfMemoKind kind = header_.memo == DbfMemoKind::None ? DbfMemoKind::Dbt : header_.memo;
        QString memoPath = siblingFile(QFileInfo(path), kind == DbfMemoKind::Fpt ? QStringLiteral("fpt")
                                                                                 : QStringLiteral("dbt"));
        if (memoPath.isEmpty() && kind == DbfMemoKind::Dbt) {
            memoPath = siblingFile(QFileInfo(path), QStringLiteral("fpt"));
            kind = DbfMemoKind::Fpt;
        }
        if (memoPath.isEmpty())
            throw db::jetError(db::err::FileNotFound, QFileInfo(path).completeBaseName());
        memo_ = std::make_unique<DbfMemoFile>(memoPath, kind);
    }
    const char* records = file_.data() + header_.headerLength;
    for (long i = 0; i < header_.recordCount; ++i) {
        // The header's count includes deleted rows, so the marks have to be looked at one by one.
        if (records[qint64(i) * header_.recordLength] != '*')
            ++rowCount_;
    }
    // Comes after memo_ is set, because memo texts count in the choice too.
    if (header_.codePage == 0)
        utf8_ = textsReadAsUtf8();
}

bool DbfTable::textsReadAsUtf8()
{
    // Each value on a line of its own, so that no two values are read as neighbours.
    QByteArray texts;
    while (readNext()) {
        for (const DbfColumn& column : header_.columns) {
            const char* bytes = row_ + column.offset;
            if (column.type == 'C' || column.type == 'V') {
                int length = column.length;
                while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
                    --length;
                texts.append(bytes, length).append('\n');
            } else if (column.type == 'M' && memo_) {
                try {
                    // Asked for as binary to get the raw bytes; decoding would depend on utf8_,
                    // which is still being decided.
                    texts.append(memoValue(column, bytes, true).toByteArray()).append('\n');
                } catch (const std::exception&) {
                    // a damaged memo tells nothing of the code page; reading it says what is wrong
                }
            }
        }
    }
    // The scan moved the reader's own position, so it is put back for the first real readNext.
    restart();
    row_ = nullptr;
    return runtime::textEncodingOf(texts) == runtime::TextEncoding::Utf8;
}

QString DbfTable::text(const char* bytes, int length) const
{
    return utf8_ ? QString::fromUtf8(bytes, length) : codePage_.decode(bytes, length);
}

bool DbfTable::readNext()
{
    while (++record_ < header_.recordCount) {
        row_ = file_.data() + header_.headerLength + qint64(record_) * header_.recordLength;
        if (*row_ != '*')
            return true;
    }
    record_ = header_.recordCount;
    row_ = nullptr;
    return false;
}

QVariant DbfTable::readValue(int position) const
{
    const DbfColumn& column = header_.columns[position];
    const char* bytes = row_ + column.offset;
    if (column.nullBit >= 0 && header_.nullFlagsOffset >= 0) {
        const auto flags = reinterpret_cast<const unsigned char*>(row_ + header_.nullFlagsOffset);
        // Bit 10, for example, is in byte 1 under the mask 4.
        if (flags[column.nullBit / 8] & (1 << (column.nullBit % 8)))
            return {};
    }
    switch (column.type) {
    case 'C': {
        int length = column.length;
        // Only the padding at the end goes; leading blanks belong to the text.
        while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
            --length;
        return length == 0 ? QVariant() : QVariant(text(bytes, length));
    }
    case 'V': {
        int length = column.length;
        if (column.lengthBit >= 0 && header_.nullFlagsOffset >= 0) {
            const auto flags = reinterpret_cast<const unsigned char*>(row_ + header_.nullFlagsOffset);
            // With the bit set, a 10-byte column holding "abc" has 3 in its last byte; with it
            // clear, the text fills the column. The qMin below keeps a damaged length byte from
            // reaching past the column.
            if (flags[column.lengthBit / 8] & (1 << (column.lengthBit % 8)))
                length = static_cast<unsigned char>(bytes[column.length - 1]);
        }
        return text(bytes, qMin(length, column.length));
    }
    case 'N':
    case 'F':
        return numberValue(column, bytes);
    case 'D':
        // The header may state another length, and the fixed-width decoders read their 4 or 8
        // bytes regardless; a wrong length gives Null instead of bytes from the neighbouring
        // field.
        return column.length == 8 ? dateValue(bytes) : QVariant();
    case 'L':
        return logicalValue(bytes[0]);
    case 'I':
        return column.length == 4 ? QVariant(qint64(int32At(bytes))) : QVariant();
    case 'Y':
        // Stored as a whole number of ten-thousandths: 123456 is 12.3456.
        return column.length == 8 ? QVariant(double(int64At(bytes)) / 10000.0) : QVariant();
    case 'T':
        return column.length == 8 ? dateTimeValue(bytes) : QVariant();
    case 'O':
        return column.length == 8 ? QVariant(doubleAt(bytes)) : QVariant();
    case 'B':
        if (header_.visualFoxPro)
            return column.length == 8 ? QVariant(doubleAt(bytes)) : QVariant();
        return memoValue(column, bytes, true);
    case 'M':
        return memoValue(column, bytes, false);
    case 'G':
    case 'P':
        return memoValue(column, bytes, true);
    default:
        return blank(bytes, column.length) ? QVariant() : QVariant(text(bytes, column.length));
    }
}

QVariant DbfTable::memoValue(const DbfColumn& column, const char* bytes, bool binary) const
{
    qint64 block = 0;
    // Four bytes hold the block number in binary; other lengths hold it as padded digits, so "
    // 12" is block 12. Blanks or zero mean no memo and give Null, while text that is no number is
    // an error.
    if (column.length == 4) {
        block = int32At(bytes);
    } else {
        const QByteArray digits = trimmedAscii(bytes, column.length);
        if (digits.isEmpty())
            return {};
        bool ok = false;
        block = digits.toLongLong(&ok);
        if (!ok)
            throw notExpectedFormat();
    }
    if (block <= 0 || !memo_)
        return {};
    const QByteArray memo = memo_->read(block);
    if (binary)
        return memo;
    return text(memo);
}

} // namespace zv::foreign
