#pragma once

#include "platform/foreign/foreign_table.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace zv::foreign
{

// The kind of memo file a .dbf table keeps its long texts in.
enum class DbfMemoKind { None, Dbt, Fpt };

// One field of a .dbf record as the header describes it.
struct DbfColumn {
    ForeignField field;
    char type = 'C';
    int offset = 0; // in the record, after the deletion mark
    int length = 0;
    int decimals = 0;
    int nullBit = -1;   // Visual FoxPro: the bit of _NullFlags that marks Null
    int lengthBit = -1; // Visual FoxPro varchar: the bit that says the length is in the last byte
};

// The header of a dBase III/IV/5.0 or FoxPro 2.x/3.0 table.
struct DbfHeader {
    int version = 0;
    long recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    int codePage = 0; // the Windows or DOS code page the language byte names; 0 where it names none
    bool visualFoxPro = false;
    DbfMemoKind memo = DbfMemoKind::None;
    std::vector<DbfColumn> columns;
    int nullFlagsOffset = -1; // the hidden _NullFlags field, -1 without one
};

// Reads the header from the file's first bytes; 3274 when they are no dBase/FoxPro header or
// when the fields do not fit the record.
DbfHeader readDbfHeader(QByteArrayView file);

} // namespace zv::foreign
