#include "banking/transfers/master_fuellung.h"

#include "app/state/global_state.h"
#include "app/state/value_text.h"

namespace zv::gutschrift
{

QString fuelleZeile(const QString& zeile, const Kundenfeld& kundenfeld)
{
    QString ergebnis;
    qsizetype p = 0;
    while (p < zeile.size()) {
        if (zeile.at(p) != QLatin1Char('<')) {
            ergebnis += zeile.at(p++);
            continue;
        }
        const qsizetype ende = zeile.indexOf(QLatin1Char('>'), p);
        const QString kandidat = (ende < 0 ? zeile.mid(p) : zeile.mid(p, ende - p)) + QLatin1Char('>');
        const auto& namen = G().Platzhalter_Namen;
        const auto treffer = std::find(namen.begin(), namen.end(), kandidat);
        if (treffer == namen.end()) {
            ergebnis += zeile.at(p++);
            continue;
        }
        const auto eintrag = static_cast<std::size_t>(std::distance(namen.begin(), treffer));
        ergebnis += Null_zu_Leer(kundenfeld(G().Platzhalter_Felder.at(eintrag)));
        p += kandidat.size();
    }
    return ergebnis;
}

Formularfelder fuelleMaster(const Formularfelder& master, const Kundenfeld& kundenfeld)
{
    Formularfelder gefuellt;
    for (std::size_t i = 0; i < gefuellt.size(); ++i)
        gefuellt[i] = fuelleZeile(master[i], kundenfeld);
    return gefuellt;
}

} // namespace zv::gutschrift
