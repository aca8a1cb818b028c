#pragma once

#include "platform/error/numbered_error.h"

#include <QString>

namespace zv::db
{

// Error numbers of the original database engine that callers branch on.
namespace err
{
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int InvalidCriteria = 3075;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordDeleted = 3167;
inline constexpr int ItemNotFound = 3265;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int General = 3000; // any other engine failure
inline constexpr int TableExists = 3010;
inline constexpr int NoCurrentIndex = 3019;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int ReadOnly = 3027;
inline constexpr int TableNotFound = 3078;
inline constexpr int InvalidName = 3125;
inline constexpr int DatabaseExists = 3204;
inline constexpr int NotSupported = 3251;
inline constexpr int IndexExists = 3284;
// A value a number field cannot take: a text that is no number (what DAO answers when a field
// gets a value it cannot convert), and a number beyond a 16- or 32-bit integer field's range.
inline constexpr int TypeConversion = 3421;
inline constexpr int NumericOverflow = 3349;
// The file system refused: another program holds the file (3006; ReadOnly above for a
// read-only file or folder) or the disk is full (3026).
inline constexpr int DatabaseLocked = 3006;
inline constexpr int DiskFull = 3026;
} // namespace err

// The one error type of the database layer: the engine's number and its text.
class DbError : public NumberedError
{
  public:
    using NumberedError::NumberedError;
};

// The error with the engine's own text for `number`; `subject` fills the text's placeholder
// (a file, table or field name) where it has one.
DbError jetError(int number, const QString& subject = {});

} // namespace zv::db
