#pragma once

// Every error number that the program raises or branches on, in one table: the runtime's own
// (files, conversions, ranges), the database engine's and the mail sending's. The error box shows these
// numbers, and callers compare with them; each group is also reachable under its home module's short name
// (`runtime::runtime_err`, `format::err`, `db::err`, `mail::mail_err`).
namespace zv::error_numbers
{

// The runtime's errors; the number and date conversions and the exact arithmetic use the same.
namespace runtime
{
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13; // also a text that is no number or no date
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace runtime

// The database engine's errors.
namespace database
{
inline constexpr int General = 3000; // any other engine failure
// The file system refused: another program holds the file (3006; ReadOnly for a read-only file or
// folder) or the disk is full (3026).
inline constexpr int DatabaseLocked = 3006;
inline constexpr int TableExists = 3010;
inline constexpr int NoCurrentIndex = 3019;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
// A foreign file whose own structure contradicts itself or its size (a damaged or crafted file),
// refused before a third-party reader sees it.
inline constexpr int DamagedFile = 3049;
inline constexpr int InvalidCriteria = 3075;
inline constexpr int TableNotFound = 3078;
inline constexpr int InvalidName = 3125;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordDeleted = 3167;
inline constexpr int DatabaseExists = 3204;
inline constexpr int NotSupported = 3251;
inline constexpr int ItemNotFound = 3265;
inline constexpr int ExternalFormat = 3274; // an outside table not in the format its reader expects
inline constexpr int IndexExists = 3284;
inline constexpr int UnrecognizedFormat = 3343;
// A value a number field cannot take: a number beyond a 16- or 32-bit integer field's range, and a
// text that is no number (what DAO answers when a field gets a value it cannot convert).
inline constexpr int NumericOverflow = 3349;
inline constexpr int TypeConversion = 3421;
} // namespace database

// The mail sending's errors.
namespace mail
{
inline constexpr int NoConnection = 11001; // no server reached, or the server stopped answering
} // namespace mail

} // namespace zv::error_numbers
