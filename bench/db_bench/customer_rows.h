#pragma once

#include "platform/db/core/table_def.h"

#include <QDate>
#include <QString>
#include <vector>

struct sqlite3;

namespace zv::bench
{

// The customer table as the firm database defines it: 37 descriptor fields and six more.
zv::db::TableDef customerTable();
// The extra index behind the customer window's default order.
zv::db::IndexDef customerSortIndex();
inline constexpr const char* kCustomerSort = "[Name_Firma],[Vorname],[Ort],[Strasse]";
inline constexpr const char* kLastRowMark = "Letzter Datensatz";
inline constexpr const char* kLastRowCriterion = "[Bemerkung] = 'Letzter Datensatz'";

// One generated value in the form the program holds its values in: Null, a text (QString), a
// date (QDate, stored as "YYYY-MM-DD 00:00:00"), an integer or a double.
struct Cell {
    enum class Kind { Null, Text, Date, Integer, Real } kind = Kind::Null;
    QString text;
    QDate date;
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
// transaction, straight through the SQLite C API, as a careful programmer would from Qt values:
// each text converted to UTF-8 into a buffer kept per column and bound where it lies, with its
// terminator (so SQLite copies none), an empty text as Null, a date as its stored text.
void insertCustomerRows(sqlite3* db, long count);

} // namespace zv::bench
