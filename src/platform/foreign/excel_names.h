#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zv::foreign
{

// A named range of a workbook: a rectangle of one worksheet, its first row naming the fields.
struct ExcelRange {
    QString name;
    int sheet = 0; // in the workbook's order of worksheets
    unsigned firstRow = 0;
    unsigned lastRow = 0;
    unsigned short firstColumn = 0;
    unsigned short lastColumn = 0;
};

// The named ranges of an Excel 5.0 to 97-2003 workbook (BIFF5, BIFF8) that cover a rectangle of one
// worksheet, in the order the workbook keeps them; Excel's own names (print area, titles), names of a
// formula and names of other files are left out. An older (BIFF2 to BIFF4) or damaged file gives
// none, never an error.
std::vector<ExcelRange> excelNamedRangesIn(const QByteArray& file);
// The same, of the workbook stream of such a file.
std::vector<ExcelRange> excelNamedRangesOfStream(const QByteArray& stream);

} // namespace zv::foreign
