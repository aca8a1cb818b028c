#include "reports/charts/diagrammdaten.h"

#include "platform/format/format_mask.h"

namespace zv::charts
{

QString betragText(const format::Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

Saeule zaehlSaeule(const QString& name, std::int64_t anzahl)
{
    return {name + QStringLiteral(" (") + QString::number(anzahl) + QLatin1Char(')'), double(anzahl)};
}

Saeule summenSaeule(const QString& name, const QString& trenner, const format::Decimal& summe,
                    const QString& format)
{
    return {name + trenner + format::Format(summe, format) + QLatin1Char(')'), summe.toDouble()};
}

} // namespace zv::charts
