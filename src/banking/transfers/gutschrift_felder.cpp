#include "banking/transfers/gutschrift_felder.h"

#include "app/state/global_state.h"

namespace zv::gutschrift
{

bool istTextfeld(int feld)
{
    return feld == BIC || feld == Datum || feld == IBAN1;
}

int hoechstlaenge(int feld)
{
    switch (feld) {
    case BIC:
        return 11;
    case Datum:
        return 10;
    case IBAN1:
        return 34;
    default:
        return G().Gutschrift_Laengen.at(static_cast<std::size_t>(feld));
    }
}

bool inGrossbuchstaben(int feld)
{
    return feld == BIC || feld == IBAN2 || feld == BIC2 || feld == IBAN1;
}

QString feldname(int feld)
{
    static const std::array<QString, Anzahl_Felder> namen = {
        QStringLiteral("Bank1"),      QStringLiteral("BIC"),        QStringLiteral("Datum"),
        QStringLiteral("Empfänger"),  QStringLiteral("IBAN2"),      QStringLiteral("BIC2"),
        QStringLiteral("Bank2"),      QStringLiteral("Währung"),    QStringLiteral("Betrag"),
        QStringLiteral("Verwzweck1"), QStringLiteral("Verwzweck2"), QStringLiteral("Vendrakgeber"),
        QStringLiteral("IBAN1")};
    return namen.at(static_cast<std::size_t>(feld));
}

Formularfelder zumSpeichern(const Formularfelder& felder)
{
    Formularfelder gekuerzt = felder;
    for (int feld = 0; feld < Anzahl_Felder; ++feld) {
        if (!istTextfeld(feld))
            gekuerzt[std::size_t(feld)].truncate(hoechstlaenge(feld));
    }
    return gekuerzt;
}

} // namespace zv::gutschrift
