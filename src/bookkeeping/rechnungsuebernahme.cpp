#include "bookkeeping/rechnungsuebernahme.h"

#include "platform/format/decimal.h"
#include "platform/format/value_text.h"

namespace zv::kasse
{

Rechnungsabfrage rechnungsAbfrage(const Rechnungsauswahl& auswahl)
{
    Rechnungsabfrage abfrage{
        QStringLiteral("SELECT Rechnungsdatum, Rechnungsnummer, Kundennummer, Anschrift1, Anschrift3, "
                       "Anschrift4, SummeBrutto, SummeNetto, Zahlungsdatum, Teilzahlung1_Brutto, "
                       "Teilzahlung2_Brutto, Teilzahlung3_Brutto FROM Rechnung_Tabelle WHERE VendrakArt = 2 "
                       "AND R_SortDatum >= ? AND R_SortDatum <= ?"),
        {auswahl.vonSortDatum, auswahl.bisSortDatum}};
    if (auswahl.nurBezahlte)
        abfrage.sql += QStringLiteral(" AND Bezahlt = 1");
    if (!auswahl.zahlungsweg.isEmpty()) {
        abfrage.sql += QStringLiteral(" AND Zahlungsweg = ?");
        abfrage.werte << auswahl.zahlungsweg;
    }
    abfrage.sql += QStringLiteral(" ORDER BY Rechnungsdatum, Rechnungsnummer");
    return abfrage;
}

Rechnungszeile rechnungAusZeile(const std::function<QVariant(int spalte)>& wert)
{
    const auto text = [&wert](int spalte) { return format::ToText(wert(spalte)); };
    return {.rechnungsdatum = text(0),
            .rechnungsnummer = text(1),
            .kundennummer = text(2),
            .anschrift1 = text(3),
            .anschrift3 = text(4),
            .anschrift4 = text(5),
            .summeNetto = text(7),
            .summeBrutto = text(6),
            .zahlungsdatum = text(8),
            .teilzahlungen = {text(9), text(10), text(11)}};
}

QString steueranteilDerRechnung(const Rechnungszeile& rechnung)
{
    if (rechnung.summeNetto.trimmed().isEmpty())
        return {};
    const auto betrag = [](const QString& text) {
        return text.trimmed().isEmpty() ? format::Decimal() : format::Decimal::fromText(text.trimmed());
    };
    const format::Decimal faellig = betrag(rechnung.summeBrutto);
    format::Decimal brutto = faellig;
    for (const QString& zahlung : rechnung.teilzahlungen)
        brutto += betrag(zahlung);
    const format::Decimal mwst = brutto - betrag(rechnung.summeNetto);
    if (mwst.signum() <= 0 || faellig.signum() <= 0)
        return {};
    const format::Decimal anteil = faellig == brutto ? mwst : (mwst * faellig / brutto).rounded(2);
    return anteil.toText();
}

} // namespace zv::kasse
