#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace zv::canvas
{

enum class Align { Left, Center, Right };

// One column of a table format: "<", "^" or ">" before the width align the column left,
// centred or right (left when none is given); "+" lets a cell's text wrap onto further lines
// of its row (without it the text stays on one line and is cut at the column's edge).
struct ColumnFormat {
    double width = 0; // twips
    Align align = Align::Left;
    bool wrap = false;
    bool operator==(const ColumnFormat&) const = default;
};

// The separators of table texts: between two cells and at the end of a row.
struct TableSeparators {
    QChar cell = QLatin1Char('|');
    QChar row = QLatin1Char(';');
};

// Reads a table format such as "+2800|+5300|+>1300|+>1300;" or "<+2000|>1500;": one entry per
// column, widths in twips; the row separator ends the format, an empty entry after the last
// separator adds no column. Throws CanvasError on an entry it cannot read.
std::vector<ColumnFormat> parseTableFormat(QStringView format, TableSeparators separators = {});

// Splits a header or body text into rows of cells: "a|b|;c|d" gives {a, b} and {c, d}; a cell
// separator after the last cell adds no cell, the final row separator may be missing, and an
// empty text gives no row.
QList<QStringList> splitTableText(QStringView text, TableSeparators separators = {});

} // namespace zv::canvas
