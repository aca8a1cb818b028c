/*
 * Drives the Excel reader with arbitrary bytes and checks that what it returns is consistent in
 * itself. Both checks run their work inside guarded(), which turns exceptions into the same kind
 * of result text as a failed check, so a caller has only one thing to look at. The bytes stay in
 * memory; no file is written.
 */
#include "excel_file_checks.h"

#include "platform/db/core/db_error.h"
#include "platform/foreign/excel_names.h"
#include "platform/foreign/excel_workbook.h"

#include <exception>

namespace zv::fuzz
{

namespace
{

// Runs `read`; the reader's numbered answers to a damaged file are no fault, anything else is.
template <typename Read> QString guarded(Read read)
{
    try {
        return read();
    } catch (const db::DbError& error) {
        // The two accepted numbers fall through to the empty result at the end, so a refused
        // workbook counts as passed.
        if (error.number() != db::err::ExternalFormat && error.number() != db::err::DamagedFile)
            return QStringLiteral("unexpected error %1: %2").arg(error.number()).arg(error.text());
    } catch (const std::exception& error) {
        return QStringLiteral("unexpected exception: ") + QString::fromLocal8Bit(error.what());
    }
    return {};
}

} // namespace

QString checkExcelCells(const QByteArray& bytes)
{
    return guarded([&bytes]() -> QString {
        const foreign::ExcelWorkbook book(bytes, QStringLiteral("fuzz.xls"));
        for (int i = 0; i < book.sheetNames().size(); ++i) {
            const foreign::ExcelSheet sheet = book.sheet(i);
            // 65536 rows by 256 columns is the size of an .xls worksheet.
            if (sheet.rows() > 65536 || sheet.columns() > 256)
                return QStringLiteral("sheet %1 of %2 rows and %3 columns")
                    .arg(i)
                    .arg(sheet.rows())
                    .arg(sheet.columns());
            for (const foreign::ExcelCell& cell : sheet.cells()) {
                if (cell.row >= sheet.rows() || cell.column >= sheet.columns())
                    return QStringLiteral("cell %1/%2 outside its sheet").arg(cell.row).arg(cell.column);
                // The address is compared, not the content. If cells() held two entries for row 3,
                // column 2, the lookup could return only one of them, and the other would be
                // reported here.
                if (sheet.cell(cell.row, cell.column) != &cell)
                    return QStringLiteral("cell %1/%2 not found by its place").arg(cell.row).arg(cell.column);
                // The results are dropped; the conversions run only to see whether they crash or
                // throw.
                cell.asText(book.date1904());
                if (cell.isDate())
                    cell.asDate(book.date1904());
            }
        }
        return {};
    });
}

QString checkExcelNames(const QByteArray& bytes)
{
    return guarded([&bytes]() -> QString {
        for (const foreign::ExcelRange& range : foreign::excelNamedRangesIn(bytes)) {
            // Equal ends are in order: a range of a single cell has firstRow == lastRow and
            // firstColumn == lastColumn.
            if (range.firstRow > range.lastRow || range.firstColumn > range.lastColumn)
                return QStringLiteral("range %1 turned inside out").arg(range.name);
        }
        return {};
    });
}

} // namespace zv::fuzz
