#pragma once

#include "reports/report_window.h"

namespace zv::db
{
class Database;
}

namespace zv
{

// The private shares (VSProzent1, the accounts' Privatanteil) or the non-deductible costs
// (VSProzent2, their NichtAbziehbar) of the business year: per income and expense account the net
// total, the share in percent and the net and VAT that remain after it. It prints the sums the
// command left in Konten_Tabelle.
class VSProzent : public ReportWindow
{
  public:
    enum class Anteil { Privat, NichtAbziehbar };
    VSProzent(Anteil anteil, const db::Database& firma, ReportContext context, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    Anteil anteil_;
    const db::Database& firma_;
};

} // namespace zv
