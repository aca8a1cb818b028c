#include "documents/store/beleg_laden.h"

#include "platform/format/date_text.h"

namespace zv::belege
{

namespace
{

QString datumstext(const QVariant& wert)
{
    return wert.isNull() ? QString() : format::dateText(wert.toDateTime().date());
}

} // namespace

std::optional<Belegkopf> liesBelegkopf(db::Database& db, const QString& nummer)
{
    const std::vector<db::Row> zeilen = db.query(
        QStringLiteral(
            "SELECT \"Bezahlt\", \"Zahlungsdatum\", \"Zahlungsweg\", \"Bestelldatum\", \"Rechnungsdatum\", "
            "\"Rechnungsnummer\", \"Zahlungsziel\", \"Lieferbedingung\", \"Versandart\", "
            "\"Zahlungsbedingung\", \"Verkäufer\", \"GUID_IdentNr\", \"Mitteilung\", "
            "\"Teilzahlung1_Brutto\", \"Teilzahlung1_Text\", \"Teilzahlung2_Brutto\", "
            "\"Teilzahlung2_Text\", \"Teilzahlung3_Brutto\", \"Teilzahlung3_Text\", \"Anschrift1\", "
            "\"Anschrift2\", \"Anschrift3\", \"Anschrift4\" FROM \"Rechnung_Tabelle\" "
            "WHERE \"Rechnungsnummer\" = ? LIMIT 1"),
        {nummer});
    if (zeilen.empty())
        return std::nullopt;
    const db::Row& z = zeilen.front();
    const auto text = [&](int i) { return z.value(i).toString(); };
    Belegkopf kopf;
    kopf.bezahlt = !z.value(0).isNull() && z.value(0).toInt() == 1;
    if (kopf.bezahlt) {
        kopf.zahlungsdatum = datumstext(z.value(1));
        kopf.zahlungsweg = text(2);
    }
    kopf.bestelldatum = datumstext(z.value(3));
    kopf.rechnungsdatum = datumstext(z.value(4));
    kopf.nummer = text(5);
    kopf.zahlungsziel = datumstext(z.value(6));
    kopf.lieferbedingung = text(7);
    kopf.versandart = text(8);
    kopf.zahlungsbedingung = text(9);
    kopf.verkaeufer = text(10);
    kopf.verkaeuferGuid = text(11);
    kopf.mitteilung = text(12);
    for (std::size_t i = 0; i < 3; ++i) {
        kopf.teilzahlungBrutto[i] = text(13 + 2 * static_cast<int>(i));
        kopf.teilzahlungText[i] = text(14 + 2 * static_cast<int>(i));
    }
    for (std::size_t i = 0; i < 4; ++i)
        kopf.anschrift[i] = text(19 + static_cast<int>(i));
    return kopf;
}

} // namespace zv::belege
