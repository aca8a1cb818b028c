#pragma once

#include "reports/report_window.h"

namespace zv::test
{

// A report window on the frame as the list reports are built: the article stock list's frame,
// header and table, filled with `rows` made-up articles.
class SampleStockList : public ReportWindow
{
  public:
    SampleStockList(int rows, ReportContext context, QWidget* parent = nullptr);
    static QString articleNumber(int row);

  protected:
    void ShowDaten() override;

  private:
    int rows_;
};

// A booking journal on the frame: every third booking is an expense, drawn red.
class SampleJournal : public ReportWindow
{
  public:
    SampleJournal(int rows, ReportContext context, QWidget* parent = nullptr);
    static bool isExpense(int row) { return row % 3 == 0; }

  protected:
    void ShowDaten() override;

  private:
    int rows_;
};

} // namespace zv::test
