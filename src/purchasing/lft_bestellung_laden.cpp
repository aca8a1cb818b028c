#include "purchasing/lft_bestellung_laden.h"

#include "documents/store/arbeitstabelle.h"
#include "platform/format/date_text.h"

namespace zv::einkauf
{

std::optional<LftBestellkopf> liesLftBestellkopf(db::Database& db, const QString& nummer)
{
    const std::vector<db::Row> zeilen = db.query(
        QStringLiteral(
            "SELECT \"Bestelldatum\", \"Laufende_Bestellnummer\", \"Lieferbedingung\", \"Versandart\", "
            "\"Zahlungsbedingung\", \"Besteller\", \"Mitteilung\" FROM \"Bestellungen_Lieferanten_Tabelle\" "
            "WHERE \"Laufende_Bestellnummer\" = ? LIMIT 1"),
        {nummer});
    if (zeilen.empty())
        return std::nullopt;
    const db::Row& z = zeilen.front();
    LftBestellkopf kopf;
    const QVariant datum = z.value(0);
    if (!datum.isNull())
        kopf.bestelldatum = format::dateText(datum.toDateTime().date());
    kopf.nummer = z.value(1).toString();
    kopf.lieferbedingung = z.value(2).toString();
    kopf.versandart = z.value(3).toString();
    kopf.zahlungsbedingung = z.value(4).toString();
    kopf.besteller = z.value(5).toString();
    kopf.mitteilung = z.value(6).toString();
    return kopf;
}

void ladeLftBestellpositionen(db::Database& db, const QString& nummer)
{
    belege::ladeGespeichertePositionen(db, nummer, belege::Positionsablage::Lieferantenbestellungen);
}

void verwirfLftBestellung(db::Database& db, const LftBestellauftrag& auftrag)
{
    if (auftrag.bearbeiten && !auftrag.nummer.isEmpty())
        ladeLftBestellpositionen(db, auftrag.nummer);
}

} // namespace zv::einkauf
