#include "reports/lists/listen.h"

#include "documents/store/beleg_summen.h"

namespace zv::listen
{

namespace
{

const QString kPeriode = QStringLiteral("R_SortDatum >= ? AND R_SortDatum <= ?");

QVariantList periode(const Zeitraum& zeitraum)
{
    return {datumszahl(zeitraum.von), datumszahl(zeitraum.bis)};
}

// The totals of the orders/invoices of the period from their positions: a partial payment lowers
// what is due, never the turnover or its VAT.
QHash<QString, belege::Belegsummen> vendraksummen(const db::Database& db, const Zeitraum& zeitraum)
{
    return belege::gespeicherteSummen(
        db, QStringLiteral("d.VendrakArt = 2 AND d.R_SortDatum >= ? AND d.R_SortDatum <= ?"),
        periode(zeitraum));
}

} // namespace

ListenBericht vendraekeVonBis(const db::Database& db, const Zeitraum& zeitraum)
{
    ListenBericht b;
    const std::vector<db::Row> belege = db.query(
        QStringLiteral("SELECT Kundennummer, Name_Firma, Vorname, Rechnungsnummer, Rechnungsdatum, Bezahlt, "
                       "SummeBrutto FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND ") +
            kPeriode + QStringLiteral(" ORDER BY Rechnungsdatum, Rechnungsnummer, Name_Firma"),
        periode(zeitraum));
    if (belege.empty()) {
        b.keineDaten = true;
        return b;
    }
    b.titel = QStringLiteral("Alle Vendräke nach Datum sortiert vom ") + zeitraum.von +
              QStringLiteral(" bis zum ") + zeitraum.bis;
    b.spaltenformat = QStringLiteral("+1300|+2500|+1500|+1200|+1400|+>1400|+>1400;");
    b.kopfzeile = QStringLiteral(
        "Kunden-Nr.|Name/Firma Vorname|Rechnungs-Nr.|Datum|Bezahlt/Offen|Ges.-Preis|davon offen;");
    const QHash<QString, belege::Belegsummen> summen = vendraksummen(db, zeitraum);
    format::Decimal gesamt;
    format::Decimal offen;
    for (const db::Row& r : belege) {
        QString name = text(r, 1);
        if (da(r, 2))
            name += QLatin1Char(' ') + text(r, 2);
        // A document without a payment state shows a blank and counts as paid.
        const bool istOffen = da(r, 5) && r.value(5).toInt() != 1;
        const QString zustand = !da(r, 5)                 ? QStringLiteral(" ")
                                : r.value(5).toInt() == 1 ? QStringLiteral("bezahlt")
                                                          : QStringLiteral("offen");
        // A document without stored totals shows blanks and counts nowhere.
        QString preis = QStringLiteral(" ");
        QString rest = QStringLiteral(" ");
        if (da(r, 6)) {
            const belege::Belegsummen beleg = summen.value(text(r, 3));
            gesamt += beleg.brutto;
            preis = geld(beleg.brutto);
            if (istOffen) {
                offen += beleg.faellig;
                rest = geld(beleg.faellig);
            }
        }
        b.zeilen << zeile({feld(r, 0), name, feld(r, 3), datumFeld(r, 4), zustand, preis, rest});
    }
    b.schluss = Schluss{QStringLiteral("Courier New"),
                        12,
                        true,
                        {QStringLiteral("Gesamt-Betrag:    ") + gepolstert(gesamt), QString(),
                         QStringLiteral("davon offen:      ") + gepolstert(offen)}};
    return b;
}

ListenBericht angeboteVonBis(const db::Database& db, const Zeitraum& zeitraum)
{
    ListenBericht b;
    const std::vector<db::Row> belege = db.query(
        QStringLiteral("SELECT Kundennummer, Name_Firma, Rechnungsnummer, Rechnungsdatum, SummeBrutto "
                       "FROM Rechnung_Tabelle WHERE VendrakArt = 1 AND ") +
            kPeriode + QStringLiteral(" ORDER BY Rechnungsdatum, Name_Firma"),
        periode(zeitraum));
    if (belege.empty()) {
        b.keineDaten = true;
        return b;
    }
    b.titel = QStringLiteral("Alle Angebote nach Datum sortiert vom ") + zeitraum.von +
              QStringLiteral(" bis zum ") + zeitraum.bis;
    b.spaltenformat = QStringLiteral("+2000|+3500|+1600|+1200|+1800;");
    b.kopfzeile = QStringLiteral("Kunden-Nr.|Name/Firma|Angebot-Nr.|Datum|Ges.-Preis;");
    b.kopfart = Kopfart::JedeZeile;
    format::Decimal gesamt;
    for (const db::Row& r : belege) {
        if (const std::optional<format::Decimal> summe = betrag(r, 4))
            gesamt += *summe;
        b.zeilen << zeile({feld(r, 0), feld(r, 1), feld(r, 2), datumFeld(r, 3), feld(r, 4)});
    }
    b.schluss =
        Schluss{QStringLiteral("Cambria"), 12, false, {QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)}};
    return b;
}

ListenBericht vendraekeMitMwst(const db::Database& db, const Zeitraum& zeitraum)
{
    ListenBericht b;
    const std::vector<db::Row> belege = db.query(
        QStringLiteral("SELECT Name_Firma, Vorname, Rechnungsnummer, Rechnungsdatum, SummeNetto, SummeBrutto "
                       "FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND ") +
            kPeriode + QStringLiteral(" ORDER BY Rechnungsdatum, Rechnungsnummer, Name_Firma"),
        periode(zeitraum));
    if (belege.empty()) {
        b.keineDaten = true;
        return b;
    }
    b.titel =
        QStringLiteral("Alle Vendräke vom ") + zeitraum.von + QStringLiteral(" bis zum ") + zeitraum.bis;
    b.spaltenformat = QStringLiteral("+3500|+1600|+1400|+>1400|+>1400|+>1400;");
    b.kopfzeile = QStringLiteral("Name/Firma Vorname|Rechnungs-Nr.|Datum|Nettopreis|Mwst.|Ges.-Preis;");
    const QHash<QString, belege::Belegsummen> summen = vendraksummen(db, zeitraum);
    format::Decimal brutto;
    format::Decimal mwst;
    format::Decimal netto;
    for (const db::Row& r : belege) {
        QString name = text(r, 0);
        if (da(r, 1))
            name += QLatin1Char(' ') + text(r, 1);
        // The net, VAT and gross total of the positions; blanks for a document without stored totals.
        QStringList betraege{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
        if (da(r, 4) || da(r, 5)) {
            const belege::Belegsummen beleg = summen.value(text(r, 2));
            netto += beleg.netto;
            mwst += beleg.mwst;
            brutto += beleg.brutto;
            betraege = {geld(beleg.netto), geld(beleg.mwst), geld(beleg.brutto)};
        }
        b.zeilen << zeile(QStringList{name, feld(r, 2), datumFeld(r, 3)} + betraege);
    }
    b.schluss = Schluss{QStringLiteral("Courier New"),
                        12,
                        true,
                        {QStringLiteral("Gesamt-Betrag: ") + gepolstert(brutto), QString(),
                         QStringLiteral("davon Mwst:    ") + gepolstert(mwst), QString(),
                         QStringLiteral("Netto-Betrag:  ") + gepolstert(netto)}};
    return b;
}

} // namespace zv::listen
