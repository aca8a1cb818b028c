#pragma once

#include <QString>

struct sqlite3;

namespace zv::db
{

// The collation declared on every text column: case-insensitive, German order (ä with a, ß as ss).
// Deterministic and independent of the system locale: an index sorts the same forever.
inline constexpr const char* kGermanCollation = "ZVDE";

// Compares like the collation: <0, 0, >0.
int germanCompare(const QString& a, const QString& b);
// The text as the collation sees it: lower case, umlauts and accents on their base letter, ß as ss.
// Two texts compare equal exactly when their folded forms are equal.
QString germanFold(const QString& text);
// The same comparison on UTF-8 text as SQLite stores it.
int germanCompareUtf8(const char* a, int sizeA, const char* b, int sizeB);
// The comparison as SQLite calls a collation (UTF-8 texts).
int germanCollate(void* unused, int sizeA, const void* a, int sizeB, const void* b);
// Registers the collation on a connection of the program. The sqlite3 tool loads it as an
// extension instead (extension/collation_extension.cpp).
void registerGermanCollation(sqlite3* handle);

} // namespace zv::db
