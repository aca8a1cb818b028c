#pragma once

#include "platform/foreign/excel_names.h"
#include "platform/foreign/foreign_table.h"

#include <memory>

namespace zv::foreign
{

class ExcelWorkbook;

// An Excel workbook of the versions 2.x to 97-2003 (BIFF2 to BIFF8), read by the program's own
// reader (excel_workbook.h): each worksheet is a table whose first row names the fields, and so is
// each named range of an Excel 5.0 to 97-2003 workbook (its first row naming the fields). A formula
// cell gives its last result. Columns with a number in every filled cell are Double, with a date in
// every filled cell Date, with a truth value in every filled cell Boolean, others Text. A file of
// another format or a protected workbook gives 3274; a damaged one 3049 ("Die Datei "…" kann nicht gelesen
// werden.").
class ExcelSource : public ForeignSource
{
  public:
    explicit ExcelSource(const QString& path);
    ~ExcelSource() override;

    std::vector<ForeignTableInfo> tables() const override;
    std::unique_ptr<ForeignTable> openTable(const QString& name) const override;

  private:
    std::shared_ptr<const ExcelWorkbook> workbook_;
    std::vector<ExcelRange> ranges_;
};

} // namespace zv::foreign
