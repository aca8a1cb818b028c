/*
 * Builds the filter and sort order that select invoices, turns a row into texts through a lookup
 * the caller supplies, and works out the tax share of the amount still due. The field list ties
 * the reading together, since a row is decoded by position in it. The tax step works on those
 * texts alone.
 */
#include "bookkeeping/rechnungsuebernahme.h"

#include "masterdata/jet_criteria.h"
#include "platform/format/decimal.h"
#include "platform/format/value_text.h"

namespace zv::kasse
{

Rechnungsfilter rechnungsFilter(const Rechnungsauswahl& auswahl)
{
    Rechnungsfilter ergebnis{
        QStringLiteral("[VendrakArt] = 2 And [R_SortDatum] >= %1 And [R_SortDatum] <= %2")
            .arg(auswahl.vonSortDatum)
            .arg(auswahl.bisSortDatum),
        QStringLiteral("Rechnungsdatum, Rechnungsnummer")};
    if (auswahl.nurBezahlte)
        ergebnis.filter += QStringLiteral(" And [Bezahlt] = 1");
    if (!auswahl.zahlungsweg.isEmpty())
        ergebnis.filter += QStringLiteral(" And [Zahlungsweg] = ") + jetTextLiteral(auswahl.zahlungsweg);
    return ergebnis;
}

const QStringList& rechnungsFelder()
{
    static const QStringList felder{
        QStringLiteral("Rechnungsdatum"),      QStringLiteral("Rechnungsnummer"),
        QStringLiteral("Kundennummer"),        QStringLiteral("Anschrift1"),
        QStringLiteral("Anschrift3"),          QStringLiteral("Anschrift4"),
        QStringLiteral("SummeBrutto"),         QStringLiteral("SummeNetto"),
        QStringLiteral("Zahlungsdatum"),       QStringLiteral("Teilzahlung1_Brutto"),
        QStringLiteral("Teilzahlung2_Brutto"), QStringLiteral("Teilzahlung3_Brutto")};
    return felder;
}

Rechnungszeile rechnungAusZeile(const std::function<QVariant(const QString& feld)>& wert)
{
    // The numbers are positions in rechnungsFelder(), so a reordering there must be repeated here:
    // 6 is the gross total and 7 the net total, the reverse of the member order.
    const auto text = [&wert](int feld) { return format::ToText(wert(rechnungsFelder().at(feld))); };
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
    // Without this exit betrag would read an empty net total as 0 and the whole gross total would
    // count as tax.
    if (rechnung.summeNetto.trimmed().isEmpty())
        return {};
    const auto betrag = [](const QString& text) {
        return text.trimmed().isEmpty() ? format::Decimal() : format::Decimal::fromText(text.trimmed());
    };
    const format::Decimal faellig = betrag(rechnung.summeBrutto);
    // Adds the partial payments back to the amount due: 50 due and 69 paid give a gross total of
    // 119.
    format::Decimal brutto = faellig;
    for (const QString& zahlung : rechnung.teilzahlungen)
        brutto += betrag(zahlung);
    const format::Decimal mwst = brutto - betrag(rechnung.summeNetto);
    // An invoice with nothing left to pay proposes no tax either, even if it carries VAT.
    if (mwst.signum() <= 0 || faellig.signum() <= 0)
        return {};
    // With a net total of 100 the tax is 19, and 50 due of 119 gives 19 × 50 / 119 = 7.98. Without
    // partial payments the tax stands unrounded.
    const format::Decimal anteil = faellig == brutto ? mwst : (mwst * faellig / brutto).rounded(2);
    return anteil.toText();
}

} // namespace zv::kasse
