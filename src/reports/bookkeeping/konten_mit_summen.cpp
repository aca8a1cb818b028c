#include "reports/bookkeeping/konten_mit_summen.h"

#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"

namespace zv::statement
{
namespace
{

std::optional<format::Decimal> summe(const QVariant& gespeichert)
{
    if (gespeichert.isNull())
        return std::nullopt;
    return db::centAmount(gespeichert);
}

} // namespace

std::vector<KontoMitSummen> kontenDerArt(const db::Database& firma, const QString& art)
{
    std::vector<KontoMitSummen> konten;
    const auto zeilen = firma.query(
        QStringLiteral(
            "SELECT Kontonummer, Bezeichnung, Steuersatz, EA_Konto, Summe_Einnahmen, Summe_MwstEin, "
            "Summe_Ausgaben, Summe_MwstAus, Summe_Einnahmen_Vorjahr, Summe_MwstEin_Vorjahr, "
            "Privatanteil, NichtAbziehbar FROM Konten_Tabelle WHERE EA_Konto = ? ORDER BY Kontonummer"),
        {art});
    konten.reserve(zeilen.size());
    for (const db::Row& z : zeilen) {
        KontoMitSummen k;
        if (!z.value(0).isNull())
            k.nummer = static_cast<std::int32_t>(z.value(0).toLongLong());
        k.bezeichnung = z.value(1).toString();
        if (!z.value(2).isNull())
            k.steuersatz = z.value(2).toInt();
        k.art = z.value(3).toString();
        k.einnahmen = summe(z.value(4));
        k.mwstEin = summe(z.value(5));
        k.ausgaben = summe(z.value(6));
        k.mwstAus = summe(z.value(7));
        k.einnahmenVorjahr = summe(z.value(8));
        k.mwstEinVorjahr = summe(z.value(9));
        k.privatanteil = summe(z.value(10));
        k.nichtAbziehbar = summe(z.value(11));
        konten.push_back(std::move(k));
    }
    return konten;
}

} // namespace zv::statement
