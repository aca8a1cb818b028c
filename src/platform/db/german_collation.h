#pragma once

#include <QString>

struct sqlite3;

namespace zv::db {

// The collation declared on every text column: case-insensitive, German order (ä with a, ß as ss).
// Deterministic and independent of the system locale: an index sorts the same forever.
inline constexpr const char* kGermanCollation = "ZVDE";

// Compares like the collation: <0, 0, >0.
int germanCompare(const QString& a, const QString& b);
void registerGermanCollation(sqlite3* handle);

} // namespace zv::db
