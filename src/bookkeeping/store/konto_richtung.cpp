#include "bookkeeping/store/konto_richtung.h"

namespace zv::kasse
{

format::Decimal betragImKonto(const QString& eaKonto, const QString& einAus, const format::Decimal& betrag)
{
    const bool gerichtet = eaKonto == QLatin1String("E") || eaKonto == QLatin1String("A");
    const bool gegenRichtung =
        gerichtet && (einAus == QLatin1String("E") || einAus == QLatin1String("A")) && einAus != eaKonto;
    return gegenRichtung ? -betrag : betrag;
}

} // namespace zv::kasse
