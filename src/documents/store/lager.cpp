#include "documents/store/lager.h"

namespace zv::belege
{

using format::Decimal;

std::optional<Lagerstand> bucheLager(db::Database& db, const QString& artikelnummer, const Decimal& aenderung)
{
    const QString nummer = artikelnummer.trimmed();
    if (nummer.isEmpty())
        return std::nullopt;
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT rowid, \"Lagerartikel\", \"AktBestand\", \"Mindestbestand\" FROM "
                                "\"Artikel_Tabelle\" WHERE \"Bestellnummer\" = ? LIMIT 1"),
                 {nummer});
    if (zeilen.empty())
        return std::nullopt;
    const db::Row& artikel = zeilen.front();
    if (artikel.value(1).isNull() || artikel.value(1).toInt() != 1 || artikel.value(2).isNull())
        return std::nullopt;
    const Decimal neu = Decimal::fromDouble(artikel.value(2).toDouble()) + aenderung;
    Lagerstand stand;
    stand.bestand = neu.toDouble();
    db.execute(QStringLiteral("UPDATE \"Artikel_Tabelle\" SET \"AktBestand\" = ? WHERE rowid = ?"),
               {stand.bestand, artikel.value(0)});
    if (!artikel.value(3).isNull())
        stand.unterMindestbestand = Decimal::fromDouble(artikel.value(3).toDouble()) > neu;
    return stand;
}

Decimal lagermenge(const QString& menge)
{
    return Decimal::parse(menge.trimmed()).value_or(Decimal());
}

} // namespace zv::belege
