#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace zv::db
{

class Database;

// One stored amount rounded to the cent, exactly: a number column holds the nearest double of
// an amount (0.1 is 0.1000000000000000055...), a text column the amount as text. Null and an
// empty text are no amount (0); a text that is no number raises ConversionError 13.
format::Decimal centAmount(const QVariant& stored);
// The same amount to the six decimals of format::Decimal, not rounded to the cent: for a sum that
// is rounded once, after its amounts are added.
format::Decimal exactAmount(const QVariant& stored);

// The exact total of the amounts in the first column of a query: each rounded to the cent and
// added as Decimal, never SQL's SUM, which adds the doubles (100,000 × 0.10 gives
// 10000.000000018848 there).
format::Decimal moneyTotal(const Database& db, const QString& sql, const QVariantList& params = {});

// Amounts read straight from the cells of a statement's row, each counted as centAmount counts
// it: for totals that a query's rows add to several sums (per place, per account).
class AmountCells
{
  public:
    AmountCells();
    format::Decimal at(sqlite3_stmt* statement, int column) const;
    // The same, nothing for a Null cell (the cell looked up once).
    std::optional<format::Decimal> atOrNull(sqlite3_stmt* statement, int column) const;
    // The amount as exactAmount counts it, not rounded to the cent.
    format::Decimal exactAt(sqlite3_stmt* statement, int column) const;

  private:
    std::pair<char, char> separators_; // decimal, thousands
};

// The exact totals of the first `columns` columns of a query in one pass over its rows, each
// amount counted as centAmount counts it.
std::vector<format::Decimal> moneyTotals(const Database& db, int columns, const QString& sql,
                                         const QVariantList& params = {});

} // namespace zv::db
