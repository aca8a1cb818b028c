#pragma once

#include "platform/foreign/excel_names.h"
#include "platform/foreign/foreign_table.h"

#include <memory>

namespace zv::foreign
{

struct ExcelWorkbook;

// An Excel workbook of the versions 2.x to 97-2003 (BIFF2 to BIFF8), read through FreeXL: each
// worksheet is a table whose first row names the fields, and so is each named range of an Excel
// 97-2003 workbook (its first row naming the fields). Columns with a number in every filled
// cell are Double, with a date in every filled cell Date, others Text. A file FreeXL can not read
// (a newer format, a protected workbook) gives 3274.
class ExcelSource : public ForeignSource
{
  public:
    explicit ExcelSource(const QString& path);
    ~ExcelSource() override;

    std::vector<ForeignTableInfo> tables() const override;
    std::unique_ptr<ForeignTable> openTable(const QString& name) const override;

  private:
    std::shared_ptr<ExcelWorkbook> workbook_;
    std::vector<ExcelRange> ranges_;
};

} // namespace zv::foreign
