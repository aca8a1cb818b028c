#pragma once

#include "platform/format/decimal.h"
#include "reports/report_window.h"
#include "settings/vat_rates.h"

#include <optional>

namespace zv::db
{
class Database;
}

namespace zv
{

// The sums of the income accounts (Dialog_Ergebnis 1) or of the expense accounts (any other mode)
// of a period: per account its rate, gross sum and VAT, then the gross, net and VAT totals.
class VSSumme1 : public ReportWindow
{
  public:
    VSSumme1(const db::Database& firma, const Steuersatz_Tabelle& saetze, ReportContext context,
             QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    Steuersatz_Tabelle saetze_;
};

// The sums of the private (mode 1), asset (2) or neutral accounts (3) of a period: per account its
// rate, income and expenses with their VAT, then six totals.
class VSSumme2 : public ReportWindow
{
  public:
    VSSumme2(const db::Database& firma, const Steuersatz_Tabelle& saetze, ReportContext context,
             QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
    Steuersatz_Tabelle saetze_;
};

// The comparison of the business year with the year before, for the income accounts (mode 1) or
// the expense accounts: both years' gross sums, their difference and change per account, then the
// gross, net and VAT totals of both years with their changes; a change in percent only over a
// year before above 0.
class VSSumme_V1 : public ReportWindow
{
  public:
    VSSumme_V1(const db::Database& firma, ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    const db::Database& firma_;
};

namespace vergleich
{
// The change of a sum against the year before in percent, rounded once to two places, for an
// account's row and for a total alike (150 after 100: 50,00; 0 after 500: -100,00); none where
// the year before is not above 0, so the cell stays blank.
std::optional<format::Decimal> prozent(const format::Decimal& diesesJahr, const format::Decimal& vorjahr);
} // namespace vergleich

} // namespace zv
