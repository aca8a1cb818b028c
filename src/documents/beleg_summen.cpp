#include "documents/beleg_summen.h"

#include "documents/arbeitstabelle.h"
#include "platform/db/money_total.h"
#include "platform/format/format_mask.h"

namespace zv::belege
{

using format::Decimal;

namespace
{

Belegsummen ausBetraegen(const Decimal& netto, const Decimal& brutto,
                         const std::array<QString, 3>& teilzahlungen)
{
    Belegsummen summen;
    summen.netto = netto;
    summen.brutto = brutto;
    summen.mwst = summen.brutto - summen.netto;
    summen.faellig = summen.brutto;
    for (const QString& zahlung : teilzahlungen) {
        if (!zahlung.trimmed().isEmpty())
            summen.faellig -= Decimal::fromText(zahlung);
    }
    return summen;
}

} // namespace

Belegsummen berechneBelegsummen(const std::vector<Position>& positionen,
                                const std::array<QString, 3>& teilzahlungen)
{
    Decimal netto, brutto;
    for (const Position& p : positionen) {
        netto += db::centAmount(p.Gesamtpreis_Netto);
        brutto += db::centAmount(p.Gesamtpreis_Brutto);
    }
    return ausBetraegen(netto, brutto, teilzahlungen);
}

Belegsummen berechneArbeitssummen(db::Database& db, const std::array<QString, 3>& teilzahlungen)
{
    richteArbeitstabelleEin(db);
    const std::vector<Decimal> summen = db::moneyTotals(
        db, 2,
        QStringLiteral("SELECT \"Gesamtpreis_Netto\", \"Gesamtpreis_Brutto\" FROM \"Bestell_Tabelle\""));
    return ausBetraegen(summen[0], summen[1], teilzahlungen);
}

QString summenText(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

} // namespace zv::belege
