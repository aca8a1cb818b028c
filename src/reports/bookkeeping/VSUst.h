#pragma once

#include "bookkeeping/store/auswertungssummen.h"
#include "reports/report_window.h"
#include "settings/vat_rates.h"

namespace zv
{

// The advance VAT return of a period: per VAT row the net turnover and output VAT of the income,
// the net expenses and input VAT, each block with its totals, and the VAT that remains to be paid.
// It prints the `summen` its opener totalled per row of `saetze` (the rates' names and
// percentages) and reads no bookings.
class VSUst : public ReportWindow
{
  public:
    VSUst(const Steuersatz_Tabelle& saetze, const kasse::Umsatzsteuersummen& summen, ReportContext context,
          QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    Steuersatz_Tabelle saetze_;
    kasse::Umsatzsteuersummen summen_;
};

} // namespace zv
