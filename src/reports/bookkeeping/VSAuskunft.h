#pragma once

#include "bookkeeping/store/auswertungssummen.h"
#include "reports/report_window.h"

namespace zv
{

// The quick summary of a period and place: income and expenses, output and input VAT, the
// results built from them, and the net movement of every cash and bank place. It reads the
// bookings itself, through the cash book's reader.
class VSAuskunft : public ReportWindow
{
  public:
    VSAuskunft(const db::Database& firma, kasse::Buchungsquelle quelle, ReportContext context,
               QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    kasse::Buchungsquelle quelle_;
};

} // namespace zv
