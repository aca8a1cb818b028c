#include "purchasing/lft_artikel_uebernahme.h"

#include "platform/format/format_mask.h"

namespace zv::einkauf
{

namespace
{

QString formatiert(const QVariant& wert, const QString& maske)
{
    return wert.isNull() ? QString() : format::Format(wert.toString(), maske);
}

} // namespace

std::optional<LftArtikeluebernahme> lftArtikelUebernahme(db::Database& db, const QString& artikelnummer,
                                                         const QString& lieferantenBestellnummer,
                                                         const QString& formatMenge,
                                                         const QString& formatPreis)
{
    const std::vector<db::Row> zeilen = db.query(
        QStringLiteral(
            "SELECT \"Bezeichnung\", \"Zusatz\", \"Einheit\", \"Abmessungen\", \"Grösse\", \"Farbe\", "
            "\"Freifeld1\", \"Freifeld2\", \"Freifeld3\", \"Umsatzsteuergruppe\", \"Bestell_Nr1\", "
            "\"Bestellmenge1\", \"Einkaufspreis1\", \"Bestell_Nr2\", \"Bestellmenge2\", \"Einkaufspreis2\" "
            "FROM \"Artikel_Tabelle\" WHERE \"Bestellnummer\" = ? LIMIT 1"),
        {artikelnummer});
    if (zeilen.empty())
        return std::nullopt;
    const db::Row& a = zeilen.front();
    LftArtikeluebernahme u;
    for (std::size_t i = 0; i < u.texte.size(); ++i)
        u.texte[i] = a.value(static_cast<int>(i)).toString();
    u.umsatzsteuergruppe = a.value(9).toString();
    for (const int block : {10, 13}) {
        const QVariant nummer = a.value(block);
        if (lieferantenBestellnummer.isEmpty() || nummer.isNull() ||
            nummer.toString() != lieferantenBestellnummer)
            continue;
        u.mitLieferantenblock = true;
        u.menge = formatiert(a.value(block + 1), formatMenge);
        u.preis = formatiert(a.value(block + 2), formatPreis);
        break;
    }
    return u;
}

} // namespace zv::einkauf
