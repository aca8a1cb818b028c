#pragma once

#include "reports/report_window.h"
#include "settings/vat_rates.h"

namespace zv::db
{
class Database;
}

namespace zv
{

// The chart of accounts as one table: number, name, VAT rate, booking text, private and
// non-deductible share and kind, in ascending account number.
class VSKonten : public ReportWindow
{
  public:
    VSKonten(const db::Database& firma, const Steuersatz_Tabelle& saetze, ReportContext context,
             QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    Steuersatz_Tabelle saetze_;
};

// The fixed assets as one table: name, seller, purchase date and value, useful life, low-value
// flag and depreciation account, in the order of their names.
class VSAnlagen : public ReportWindow
{
  public:
    VSAnlagen(const db::Database& firma, ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
};

} // namespace zv
