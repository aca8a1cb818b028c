#include "bookkeeping/store/konto_richtung.h"

namespace zv::kasse
{

namespace
{

template <typename Richtung>
format::Decimal imKonto(const QString& eaKonto, Richtung einAus, const format::Decimal& betrag)
{
    const bool gerichtet = eaKonto == QLatin1String("E") || eaKonto == QLatin1String("A");
    const bool gegenRichtung =
        gerichtet && (einAus == QLatin1String("E") || einAus == QLatin1String("A")) && einAus != eaKonto;
    return gegenRichtung ? -betrag : betrag;
}

} // namespace

format::Decimal betragImKonto(const QString& eaKonto, const QString& einAus, const format::Decimal& betrag)
{
    return imKonto(eaKonto, einAus, betrag);
}

format::Decimal betragImKonto(const QString& eaKonto, QLatin1StringView einAus, const format::Decimal& betrag)
{
    return imKonto(eaKonto, einAus, betrag);
}

} // namespace zv::kasse
