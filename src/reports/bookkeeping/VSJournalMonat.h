#pragma once

#include "reports/bookkeeping/buchungsbericht.h"

#include <vector>

namespace zv
{

// Income or expenses of the open year per month (VSJournal5, VSJournal6) or per quarter
// (VSJournal7, VSJournal8): gross and VAT per bucket, every bucket with its row, and the totals.
// The kind of the booking's account decides whether it counts (the kinds chosen); neutral bookings
// and bookings without a known account never count.
class Periodensummen : public Buchungsbericht
{
  protected:
    Periodensummen(const QString& fenster, bool einnahmen, bool quartale, ReportContext context,
                   Buchungsquelle quelle, QWidget* parent);
    void ShowDaten() override;

  private:
    bool einnahmen_;
    bool quartale_;
};

class VSJournal5 : public Periodensummen
{
  public:
    VSJournal5(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Periodensummen(QStringLiteral("VSJournal5"), true, false, std::move(context), std::move(quelle),
                         parent)
    {
    }
};

class VSJournal6 : public Periodensummen
{
  public:
    VSJournal6(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Periodensummen(QStringLiteral("VSJournal6"), false, false, std::move(context), std::move(quelle),
                         parent)
    {
    }
};

class VSJournal7 : public Periodensummen
{
  public:
    VSJournal7(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Periodensummen(QStringLiteral("VSJournal7"), true, true, std::move(context), std::move(quelle),
                         parent)
    {
    }
};

class VSJournal8 : public Periodensummen
{
  public:
    VSJournal8(ReportContext context, Buchungsquelle quelle, QWidget* parent = nullptr)
        : Periodensummen(QStringLiteral("VSJournal8"), false, true, std::move(context), std::move(quelle),
                         parent)
    {
    }
};

} // namespace zv
