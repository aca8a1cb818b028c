#pragma once

#include <QByteArray>
#include <QString>

// One workbook's bytes through the program's own Excel reader. The reader must neither crash, hang
// nor throw anything but 3274 (no workbook, a protected one) and 3049 (a damaged file); what it
// reads must lie within the worksheet it gives. Each check returns what went wrong, empty when
// nothing did.
namespace zv::fuzz
{

// The worksheets of the workbook and every cell of each, as number, text and date.
QString checkExcelCells(const QByteArray& bytes);
// The named ranges of the workbook.
QString checkExcelNames(const QByteArray& bytes);

} // namespace zv::fuzz
