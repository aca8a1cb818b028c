#include "settings/extra_costs.h"

namespace zv
{

Betragsregel nebenkostenregel()
{
    return {.zahl = {.below = format::Decimal(1'000'000), .negative = false}};
}

Nebenkostenbetrag betragBeimVerlassen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {text};
    const Betragstext betrag = liesBetragstext(text, nebenkostenregel());
    return {betrag.text, betrag.fehler == format::AmountFault::TooLarge};
}

} // namespace zv
