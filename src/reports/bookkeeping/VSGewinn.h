#pragma once

#include "bookkeeping/store/auswertungssummen.h"
#include "platform/format/decimal.h"
#include "reports/report_window.h"

namespace zv::db
{
class Database;
}

namespace zv
{

// The profit statement of the business year: the income and the expense accounts with their net
// and VAT totals, the input VAT of asset purchases, this year's depreciation of every fixed asset
// and the profit. It prints the sums the profit command left in Konten_Tabelle, that command's
// `vorsteuerAnlagekauf`, and per asset its year-end depreciation booked (`gebucht`, at any place:
// 0 when booked at another place than the statement's) or else the amount of its schedule; each
// asset's depreciation counts once.
class VSGewinn : public ReportWindow
{
  public:
    using Gebucht = std::map<kasse::Anlagenschluessel, kasse::GebuchteAbschreibung>;
    VSGewinn(const db::Database& firma, format::Decimal vorsteuerAnlagekauf, Gebucht gebucht,
             ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    // The depreciation block: every asset with an amount in the business year, added to the
    // expenses' net total; an asset whose year-end booking an expense account's total holds is
    // counted there and not again.
    void Check_Abschreibungen();

    const db::Database& firma_;
    format::Decimal vorsteuerAnlagekauf_;
    Gebucht gebucht_;
    format::Decimal Gesamt_Netto_Ein;
    format::Decimal Gesamt_Mwst_Ein;
    format::Decimal Gesamt_Netto_Aus;
    format::Decimal Gesamt_Mwst_Aus;
};

} // namespace zv
