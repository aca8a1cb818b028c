#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QString>
#include <array>

namespace zv::db
{
class Database;
}

// The firm's paid revenue: the gross totals (SummeBrutto) of the paid orders/invoices, counted in
// the period of their document date, split into the months or quarters of a year or the days of a
// month. Each reads the documents of its period in one query and adds exactly.
namespace zv::charts
{

// The query of the sums as it runs: the date, net and gross amount of each position of the paid
// orders/invoices dated from ?1 up to the day before ?2 (stored dates "yyyy-mm-dd").
QString umsatzAbfrage();

// Whether a paid order/invoice exists at all, in any year.
bool hatBezahlteRechnungen(const db::Database& firma);

// Twelve columns "Januar (1.234,50)" ..., the footnote "2017 (12.345,60)".
Diagrammdaten jahresumsatz(const db::Database& firma, int jahr, const std::array<QString, 13>& monatsnamen);

// Four columns "1.Quartal (0,00)" ..., the title "Quartalumsatz 2017", the footnote "Gesamt: 1.200,00".
Diagrammdaten quartalsumsatz(const db::Database& firma, int jahr);

// One column per day of the month ("5   (0,00)"; February with 29 days in a leap year), the
// footnote "März 2017 (1.200,00)".
Diagrammdaten monatsumsatz(const db::Database& firma, int jahr, int monat,
                           const std::array<QString, 13>& monatsnamen);

} // namespace zv::charts
