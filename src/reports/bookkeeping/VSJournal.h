#pragma once

#include "reports/bookkeeping/buchungsbericht.h"

namespace zv
{

// The booking journal "Buchungen": every booking of the period and place, income black, everything
// else red, and the income and expense totals (gross, net, VAT). Bookings on neutral accounts are
// listed but count in no total. A period reaching outside the open year is read year by year.
class VSJournal1 : public Buchungsbericht
{
  public:
    VSJournal1(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void zeile(const kasse::Buchungszeile& buchung);
    void summen(bool mehrjaehrig);

    format::Decimal einnahmen_, mwstEin_, ausgaben_, vorsteuer_;
};

// The journal of one cash or bank place with the balance after each booking ("Buchungsjournal
// ..."), of the open year; the kinds of accounts chosen decide which bookings are listed. Neutral
// bookings move the balance but count in neither total.
class VSJournal2 : public Buchungsbericht
{
  public:
    VSJournal2(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void zeile(const kasse::Buchungszeile& buchung);
    void summen();

    format::Decimal einnahmen_, ausgaben_, saldo_;
};

// The journal of one direction of bookings, income (VSJournal3 "Einnahmen-Buchungen") or expenses
// (VSJournal4 "Ausgaben-Buchungen"): black rows, neutral bookings left out, gross, net and VAT.
class Richtungsjournal : public Buchungsbericht
{
  protected:
    Richtungsjournal(bool einnahmen, ReportContext context, Buchungsquelle quelle, QWidget* parent);
    void ShowDaten() override;

  private:
    void zeile(const kasse::Buchungszeile& buchung);
    void summen(bool mehrjaehrig);

    bool einnahmen_;
    format::Decimal brutto_, mwst_;
};

class VSJournal3 : public Richtungsjournal
{
  public:
    VSJournal3(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Richtungsjournal(true, std::move(context), std::move(quelle), parent)
    {
    }
};

class VSJournal4 : public Richtungsjournal
{
  public:
    VSJournal4(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Richtungsjournal(false, std::move(context), std::move(quelle), parent)
    {
    }
};

} // namespace zv
