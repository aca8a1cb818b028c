#include "reports/charts/artikel_statistik.h"

#include "platform/db/database/database.h"

#include "platform/format/format_mask.h"

#include <QDate>
#include <vector>

namespace zv::charts
{

// The article's positions found through their article number, each joined with its document
// through the document number; both numbers must match exactly. The loop is pinned to run over the
// article's positions and to look up each one's document (CROSS JOIN keeps SQLite from reordering
// the tables): without statistics SQLite would otherwise walk every paid document of the year and
// read all its positions, a fifth of a second for each article shown on a large firm.
QString artikelStatistikAbfrage(bool umsatz)
{
    return QStringLiteral("SELECT r.Rechnungsdatum, p.%1 FROM Gesamt_Bestell_Tabelle p CROSS JOIN "
                          "Rechnung_Tabelle r ON r.Rechnungsnummer = p.Rechnungsnummer "
                          "WHERE p.Bestellnummer = ?1 AND p.Bestellnummer = ?1 COLLATE BINARY "
                          "AND r.Rechnungsnummer = p.Rechnungsnummer COLLATE BINARY AND r.VendrakArt = 2 "
                          "AND r.Bezahlt = 1 AND r.Rechnungsdatum >= ?2 AND r.Rechnungsdatum < ?3")
        .arg(umsatz ? QStringLiteral("Gesamtpreis_Netto") : QStringLiteral("Menge"));
}

Diagrammdaten artikelStatistik(const db::Database& firma, const Artikelauswahl& auswahl,
                               const QString& nummer, const QString& bezeichnung)
{
    const bool umsatz = auswahl.wert == Artikelwert::Umsatz;
    const bool quartale = auswahl.einteilung == Einteilung::Quartale;
    const QString format = umsatz ? QStringLiteral("#,##0.00") : auswahl.formatMenge;
    std::vector<format::Decimal> summe(quartale ? 4 : 12);
    format::Decimal gesamt;
    const QString sql = artikelStatistikAbfrage(umsatz);
    const QVariantList werte{nummer, QDate(auswahl.jahr, 1, 1).toString(QStringLiteral("yyyy-MM-dd")),
                             QDate(auswahl.jahr + 1, 1, 1).toString(QStringLiteral("yyyy-MM-dd"))};
    for (const db::Row& zeile : firma.query(sql, werte)) {
        if (zeile.value(1).isNull())
            continue;
        const format::Decimal betrag = format::Decimal::fromText(zeile.value(1).toString());
        const int monat = zeile.value(0).toDate().month();
        summe.at(std::size_t(quartale ? (monat - 1) / 3 : monat - 1)) += betrag;
        gesamt += betrag;
    }
    Diagrammdaten daten;
    daten.titel = bezeichnung + QStringLiteral("\n(") + nummer + QLatin1Char(')');
    daten.fussnote = QString::number(auswahl.jahr) +
                     (umsatz ? QStringLiteral(" (Netto-Gesamtumsatz: ") : QStringLiteral(" (Gesamtmenge: ")) +
                     gezeigteSumme(gesamt, format) + QLatin1Char(')');
    for (std::size_t k = 0; k < summe.size(); ++k) {
        daten.saeulen.push_back(
            quartale ? summenSaeule(QString::number(k + 1) + QStringLiteral(". Quartal"),
                                    QStringLiteral("   ("), summe[k], format)
                     : summenSaeule(auswahl.monatsnamen.at(k), QStringLiteral(" ("), summe[k], format));
    }
    return daten;
}

} // namespace zv::charts
