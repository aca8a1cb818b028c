#pragma once

#include "reports/report_window.h"

namespace zv::db
{
class Database;
}

namespace zv
{

// The register of the fixed assets for the business year: per asset its purchase, method and
// rate, its book values at 1 January and 31 December and the year's depreciation from its stored
// schedule, then the totals. A firm without assets gets the empty register with zero totals.
class VSAnlVerm : public ReportWindow
{
  public:
    VSAnlVerm(const db::Database& firma, ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
};

} // namespace zv
