#pragma once

#include "platform/format/decimal.h"
#include "reports/report_window.h"

namespace zv::db
{
class Database;
}

namespace zv
{

// The income-surplus statement of a period: the income and the expense accounts with net, VAT and
// gross sums, the year-end depreciation booked on other accounts than expense accounts, the input
// VAT of asset purchases, the totals and the operating profit. It prints the sums the
// income-surplus command left in Konten_Tabelle and that command's `vorsteuerAnlagekauf` and
// `abschreibungen` (the line "Abschreibungen" when not 0).
class VSBericht : public ReportWindow
{
  public:
    VSBericht(const db::Database& firma, format::Decimal vorsteuerAnlagekauf, format::Decimal abschreibungen,
              ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    format::Decimal vorsteuerAnlagekauf_;
    format::Decimal abschreibungen_;
};

// The same statement for the private accounts: their income and their expenses, each block with
// its totals, and the balance.
class VSBericht2 : public ReportWindow
{
  public:
    VSBericht2(const db::Database& firma, ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
};

} // namespace zv
