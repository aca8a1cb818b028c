#include "documents/beleg_summen.h"

#include "platform/db/money_total.h"
#include "platform/format/format_mask.h"

namespace zv::belege
{

using format::Decimal;

Belegsummen berechneBelegsummen(const std::vector<Position>& positionen,
                                const std::array<QString, 3>& teilzahlungen)
{
    Belegsummen summen;
    for (const Position& p : positionen) {
        summen.netto += db::centAmount(p.Gesamtpreis_Netto);
        summen.brutto += db::centAmount(p.Gesamtpreis_Brutto);
    }
    summen.mwst = summen.brutto - summen.netto;
    summen.faellig = summen.brutto;
    for (const QString& zahlung : teilzahlungen) {
        if (!zahlung.trimmed().isEmpty())
            summen.faellig -= Decimal::fromText(zahlung);
    }
    return summen;
}

QString summenText(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

} // namespace zv::belege
