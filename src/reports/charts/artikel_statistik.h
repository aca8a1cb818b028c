#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QString>
#include <array>

namespace zv::db
{
class Database;
}

// The net revenue or the quantity of one article in one year, by quarter or by month, from the
// positions of the paid orders/invoices dated in that year.
namespace zv::charts
{

enum class Artikelwert { Umsatz, Menge };
enum class Einteilung { Quartale, Monate };

struct Artikelauswahl {
    Artikelwert wert = Artikelwert::Umsatz;
    Einteilung einteilung = Einteilung::Quartale;
    int jahr = 0;
    QString formatMenge = QStringLiteral("#,##0.00"); // the quantities' display format
    std::array<QString, 13> monatsnamen{};
};

// The chart of the article `nummer` (compared exactly, letter case counts; an empty number has no
// position) titled with its description, a line feed and "(nummer)". Positions whose summed field
// is Null add nothing; a summed text that is no number raises error 13.
Diagrammdaten artikelStatistik(const db::Database& firma, const Artikelauswahl& auswahl,
                               const QString& nummer, const QString& bezeichnung);
// Its query as it runs (?1 the article number, ?2 and ?3 the first day of the year and of the
// next); summing the net amounts or the quantities.
QString artikelStatistikAbfrage(bool umsatz);

} // namespace zv::charts
