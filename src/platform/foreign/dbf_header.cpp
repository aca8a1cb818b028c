/*
 * Turns the first bytes of a dBase or FoxPro table into a DbfHeader, or throws when they are
 * implausible. The fixed 32 bytes are read first, the version and the sizes are then checked
 * against the file, and after that the 32-byte field descriptors are walked. The walk gives the
 * listed columns their offsets in the record. DbfTable later reaches rows and fields by pointer
 * arithmetic alone and relies on the bounds checked here.
 */
#include "platform/foreign/dbf_header.h"

#include "platform/foreign/byte_order.h"
#include "platform/foreign/foreign_error.h"

#include <cstdint>
#include <cstring>

namespace zv::foreign
{

namespace
{

// The code page a dBase/FoxPro language byte names.
int codePageOfLanguageByte(int id)
{
    // Several language bytes share a page: 0x03 and 0x57 both give 1252. An unlisted byte gives 0,
    // which makes DbfTable judge the encoding from the texts themselves.
    switch (id) {
    case 0x01:
    case 0x09:
    case 0x0B:
    case 0x0D:
    case 0x0F:
    case 0x11:
    case 0x15:
    case 0x18:
    case 0x19:
    case 0x1B:
        return 437;
    case 0x02:
    case 0x0A:
    case 0x0E:
    case 0x10:
    case 0x12:
    case 0x14:
    case 0x16:
    case 0x1A:
    case 0x1D:
    case 0x25:
    case 0x37:
        return 850;
    case 0x03:
    case 0x57:
    case 0x58:
    case 0x59:
        return 1252;
    case 0x04:
        return 10000;
    case 0x08:
    case 0x17:
    case 0x66:
        return 865;
    case 0x1F:
    case 0x22:
    case 0x23:
    case 0x40:
    case 0x64:
    case 0x87:
        return 852;
    case 0x26:
    case 0x65:
        return 866;
    case 0x6B:
    case 0x88:
        return 857;
    case 0x7D:
        return 1255;
    case 0x7E:
        return 1256;
    case 0xC8:
        return 1250;
    case 0xC9:
        return 1251;
    case 0xCA:
        return 1254;
    case 0xCB:
        return 1253;
    case 0xCC:
        return 1257;
    default:
        return 0;
    }
}

// Starts as Text with the stated length, which also serves type letters without a case here. A
// number becomes Long only without decimals and up to 9 digits, since 999999999 fits 32 bits and
// ten digits may not; an N of length 10 is a Double.
ForeignField fieldOf(const QString& name, char type, int length, int decimals, bool visualFoxPro)
{
    ForeignField field{name, ForeignType::Text, length};
    switch (type) {
    case 'N':
    case 'F':
        field.type = decimals == 0 && length <= 9 ? ForeignType::Long : ForeignType::Double;
        break;
    case 'D':
        field.type = ForeignType::Date;
        field.size = 8;
        break;
    case 'T':
        field.type = ForeignType::Date;
        break;
    case 'L':
        field.type = ForeignType::Boolean;
        field.size = 1;
        break;
    case 'M':
        field.type = ForeignType::Memo;
        field.size = 0;
        break;
    case 'I':
        field.type = ForeignType::Long;
        break;
    case 'Y':
        field.type = ForeignType::Currency;
        break;
    case 'O':
        field.type = ForeignType::Double;
        break;
    case 'B':
        field.type = visualFoxPro ? ForeignType::Double : ForeignType::LongBinary;
        break;
    case 'G':
    case 'P':
    case 'W':
        field.type = ForeignType::LongBinary;
        field.size = 0;
        break;
    case 'Q':
        field.type = ForeignType::Binary;
        break;
    default:
        break;
    }
    return field;
}

} // namespace

DbfHeader readDbfHeader(QByteArrayView file)
{
    if (file.size() < 33)
        throw notExpectedFormat();
    const char* data = file.data();
    DbfHeader header;
    header.version = static_cast<unsigned char>(data[0]);
    header.recordCount = static_cast<long>(littleEndian32(data + 4));
    header.headerLength = littleEndian16(data + 8);
    header.recordLength = littleEndian16(data + 10);
    header.codePage = codePageOfLanguageByte(static_cast<unsigned char>(data[29]));
    header.visualFoxPro = header.version == 0x30 || header.version == 0x31 || header.version == 0x32;

    switch (header.version) {
    case 0x02: // FoxBASE
    case 0x03: // dBase III, IV, 5.0 or FoxPro without memo
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x43:
    case 0x63:
    case 0x83: // dBase III with memo
    case 0x8B: // dBase IV with memo
    case 0x8E:
    case 0xCB:
    case 0xF5: // FoxPro 2.x with memo
    case 0xFB:
        break;
    default:
        throw notExpectedFormat();
    }
    // The other versions stay at None even if they have memo columns; DbfTable then tries a .dbt
    // and after it a .fpt.
    if (header.version == 0x83 || header.version == 0x8B || header.version == 0x8E || header.version == 0xCB)
        header.memo = DbfMemoKind::Dbt;
    else if (header.version == 0xF5 || header.visualFoxPro)
        header.memo = DbfMemoKind::Fpt;

    if (header.headerLength < 33 || header.headerLength > file.size() || header.recordLength < 1)
        throw notExpectedFormat();
    // Multiplied in 64 bits: 100000 records of 65535 bytes make 6553500000, past 32 bits. A file
    // cut short is refused here, as the row reader does not check again.
    if (qint64(header.recordCount) * header.recordLength > file.size() - header.headerLength)
        throw notExpectedFormat();

    int offset = 1;
    int nextBit = 0;
    for (int at = 32; at + 32 <= header.headerLength; at += 32) {
        if (data[at] == '\r')
            break;
        // One byte more than is copied, so a name that fills all 11 bytes still ends in a zero.
        char nameBytes[12] = {};
        std::memcpy(nameBytes, data + at, 11);
        const QString name = QString::fromLatin1(nameBytes, int(std::strlen(nameBytes))).trimmed();
        const char type = data[at + 11];
        const int length = static_cast<unsigned char>(data[at + 16]);
        const int decimals = static_cast<unsigned char>(data[at + 17]);
        const int flags = static_cast<unsigned char>(data[at + 18]);
        // With a record length of 11, a field of 10 bytes at offset 1 just fits and a further one
        // of 1 byte does not.
        if (offset + length > header.recordLength)
            throw notExpectedFormat();
        if (header.visualFoxPro && type == '0') {
            header.nullFlagsOffset = offset;
        } else if (!(header.visualFoxPro && (flags & 0x01))) {
            DbfColumn column;
            column.field = fieldOf(name, type, length, decimals, header.visualFoxPro);
            column.type = type;
            column.offset = offset;
            column.length = length;
            column.decimals = decimals;
            // The bits are numbered by one counter across the columns, so skipping a column that
            // owns a bit would shift those of all later ones.
            if (header.visualFoxPro && (flags & 0x02))
                column.nullBit = nextBit++;
            if (header.visualFoxPro && (type == 'V' || type == 'Q'))
                column.lengthBit = nextBit++;
            header.columns.push_back(column);
        }
        // Hidden columns are not listed but still take up room in the record.
        offset += length;
    }
    if (header.columns.empty())
        throw notExpectedFormat();
    return header;
}

} // namespace zv::foreign
