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
// gross sums, the input VAT of asset purchases, the totals and the operating profit. It prints
// the sums the income-surplus command left in Konten_Tabelle and that command's
// `vorsteuerAnlagekauf`.
class VSBericht : public ReportWindow
{
  public:
    VSBericht(const db::Database& firma, format::Decimal vorsteuerAnlagekauf, ReportContext context,
              QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    format::Decimal vorsteuerAnlagekauf_;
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
