#pragma once

#include "reports/bookkeeping/buchungsbericht.h"

namespace zv
{

// "Kontobuchungen": every booking of a place (or all) in the period with a mark for neutral, asset
// and private accounts, expense rows red, then income, expenses and their difference. A list of
// any length ends with its totals; a period reaching outside the open year is read year by year,
// rows and sums running on from one year to the next.
class VSList1 : public Buchungsbericht
{
  public:
    VSList1(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void zeile(const kasse::Buchungszeile& buchung);
    void summen();

    bool mehrjaehrig_ = false;
    bool erste_ = true;
    format::Decimal einnahmen_, ausgaben_;
};

// The income (Dialog_Ergebnis 1) or the expense bookings of the open year's period ("Einnahmen ",
// "Ausgaben "), without the neutral ones, with the sums of amounts and VAT.
class VSList7 : public Buchungsbericht
{
  public:
    VSList7(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    bool einnahmen() const { return context().Dialog_Ergebnis == 1; }
    format::Decimal betrag_, mwst_;
};

// "Buchungen auf Konto ...": the bookings of one ledger account, with gross, net and VAT sums.
class VSList3 : public Buchungsbericht
{
  public:
    VSList3(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void summen(bool mehrjaehrig);
    format::Decimal brutto_, mwst_;
};

// "Kontoverlauf": the bookings of a place in the open year's period with the balance after each
// and a blue sum line closing every month. The balance starts at 0 with the period.
class VSList2 : public Buchungsbericht
{
  public:
    VSList2(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void zeile(const kasse::Buchungszeile& buchung);
    void monatssumme(bool letzte);

    bool erste_ = true;
    int monat_ = 0;
    format::Decimal saldo_, monatssumme_;
};

} // namespace zv
