#include "bookkeeping/store/konto_richtung.h"

namespace zv::kasse
{

namespace
{

// A kind or direction as its one letter (0 for any other text): compared without a string
// comparison, a pass over a year's bookings asks for every one.
template <typename Text> char16_t buchstabe(const Text& text)
{
    return text.size() == 1 ? char16_t(text.front().unicode()) : char16_t(0);
}

template <typename Richtung>
format::Decimal imKonto(const QString& eaKonto, Richtung einAus, const format::Decimal& betrag)
{
    const char16_t konto = buchstabe(eaKonto);
    const char16_t richtung = buchstabe(einAus);
    const bool gerichtet = konto == u'E' || konto == u'A';
    const bool gegenRichtung = gerichtet && (richtung == u'E' || richtung == u'A') && richtung != konto;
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
