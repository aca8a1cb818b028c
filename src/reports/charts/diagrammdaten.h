#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What a statistics chart shows, computed without any window: its title, its footnote and its
// columns, each a label and a value. The chart window feeds them to the chart in this order.
namespace zv::charts
{

struct Saeule {
    QString beschriftung;
    double wert = 0.0;
};

struct Diagrammdaten {
    // The column count the window sets at load; none where the window's design fixes it.
    std::optional<int> spaltenzahl;
    QString titel;
    // The second line of text of the revenue and article charts; none in the others.
    std::optional<QString> fussnote;
    std::vector<Saeule> saeulen;
};

// A sum as the labels write it: "#,##0.00" in the form of the regional settings (1234.5 gives
// "1.234,50", under "." settings "1,234.50").
QString betragText(const format::Decimal& betrag);
// A sum in `format`, in the form of the regional settings.
QString gezeigteSumme(const format::Decimal& summe, const QString& format);

// The label of a counted column: the name, " (", the count and ")" ("DE (12)").
Saeule zaehlSaeule(const QString& name, std::int64_t anzahl);

// The label of a summed column: the name, the separator, the sum in `format` and ")"
// ("Januar" and " (" give "Januar (1.234,50)", under "." settings "Januar (1,234.50)").
Saeule summenSaeule(const QString& name, const QString& trenner, const format::Decimal& summe,
                    const QString& format = QStringLiteral("#,##0.00"));

} // namespace zv::charts
