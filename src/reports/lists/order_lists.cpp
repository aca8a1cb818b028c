#include "reports/lists/listen.h"

namespace zv::listen
{

namespace
{

const QString kPeriode = QStringLiteral("R_SortDatum >= ? AND R_SortDatum <= ?");

QVariantList periode(const Zeitraum& zeitraum)
{
    return {datumszahl(zeitraum.von), datumszahl(zeitraum.bis)};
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
    b.spaltenformat = QStringLiteral("+1500|+3500|+1600|+1200|+1400|+>1500;");
    b.kopfzeile =
        QStringLiteral("Kunden-Nr.|Name/Firma Vorname|Rechnungs-Nr.|Datum|Bezahlt/Offen|Ges.-Preis;");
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
        if (const std::optional<format::Decimal> summe = betrag(r, 6)) {
            gesamt += *summe;
            if (istOffen)
                offen += *summe;
        }
        b.zeilen << zeile({feld(r, 0), name, feld(r, 3), datumFeld(r, 4), zustand, feld(r, 6)});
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
    format::Decimal brutto;
    format::Decimal mwst;
    format::Decimal netto;
    for (const db::Row& r : belege) {
        QString name = text(r, 0);
        if (da(r, 1))
            name += QLatin1Char(' ') + text(r, 1);
        const std::optional<format::Decimal> n = betrag(r, 4);
        const std::optional<format::Decimal> g = betrag(r, 5);
        QString mwstZelle = QStringLiteral(" ");
        if (n)
            netto += *n;
        if (g)
            brutto += *g;
        if (n && g) {
            mwst += *g - *n;
            mwstZelle = geld(*g - *n);
        }
        b.zeilen << zeile({name, feld(r, 2), datumFeld(r, 3), feld(r, 4), mwstZelle, feld(r, 5)});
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
