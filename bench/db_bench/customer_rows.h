#pragma once

#include "platform/db/core/table_def.h"

#include <string>

struct sqlite3;
#include <vector>

namespace zv::bench
{

// The customer table as the firm database defines it: 37 descriptor fields and six more.
zv::db::TableDef customerTable();
// The extra index behind the customer window's default order.
zv::db::IndexDef customerSortIndex();
inline constexpr const char* kCustomerSort = "[Name_Firma],[Vorname],[Ort],[Strasse]";
inline constexpr const char* kLastRowMark = "Letzter Datensatz";
inline constexpr const char* kLastRowCriterion = "[Bemerkung] = 'Letzter Datensatz'";

// One generated value: Null, text (UTF-8; dates as "YYYY-MM-DD HH:MM:SS"), integer or double.
struct Cell {
    enum class Kind { Null, Text, Date, Integer, Real } kind = Kind::Null;
    std::string text;
    long long integer = 0;
    double real = 0;
};

// The rows a reading case visited and a checksum of the fields it read.
struct Visited {
    long rows = 0;
    long long checksum = 0;
};

// Deterministic rows; the row `count - 1` is the last one in the customer order and the only one
// whose Bemerkung is kLastRowMark.
class CustomerRows
{
  public:
    explicit CustomerRows(long count) : count_(count) {}
    void fill(long row, std::vector<Cell>& cells);

  private:
    long count_;
    unsigned long long state_ = 0;
    unsigned next();
};

// Writes `count` rows of CustomerRows into Kunden_Tabelle (all its fields, in field order) in one
// transaction, straight through the SQLite C API.
void insertCustomerRows(sqlite3* db, long count);

} // namespace zv::bench
