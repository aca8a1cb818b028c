#include "reports/lists/listen.h"

namespace zv::listen
{

namespace
{

// The customer of a document: the name, " / " and the number when there is one; a blank for neither.
QString kunde(const db::Row& r, int name, int nummer)
{
    QString t = text(r, name);
    if (!text(r, nummer).isEmpty())
        t += QStringLiteral(" / ") + text(r, nummer);
    return zelle(t);
}

QString brutto(const db::Row& r, int spalte, format::Decimal& gesamt)
{
    const std::optional<format::Decimal> b = betrag(r, spalte);
    if (!b)
        return QStringLiteral(" ");
    gesamt += *b;
    return geld(*b);
}

// The positions of the unpaid orders/invoices with their document's date and customer. The loop
// is pinned to run over the documents first and to look up each open one's positions by number
// (CROSS JOIN keeps SQLite from reordering the tables): statistics written by ANALYZE or
// PRAGMA optimize (a user's sqlite3 session) would otherwise let it walk all positions in the
// order of the sort instead, hundreds of times slower on a large firm.
const QString kOffenePositionen = QStringLiteral(
    "SELECT p.Bezeichnung, p.Rechnungsnummer, d.Rechnungsdatum, p.Menge, p.Gesamtpreis_Brutto, d.Name_Firma, "
    "d.Kundennummer FROM Rechnung_Tabelle d CROSS JOIN Gesamt_Bestell_Tabelle p ON p.Rechnungsnummer = "
    "d.Rechnungsnummer "
    "WHERE d.VendrakArt = 2 AND d.Bezahlt = 0 ORDER BY ");

bool ohnePositionen(const db::Database& db)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM Gesamt_Bestell_Tabelle LIMIT 1")).isValid();
}

} // namespace

QString offeneNachArtikelAbfrage()
{
    return kOffenePositionen + QStringLiteral("p.Bezeichnung, p.rowid");
}

QString offeneNachKundenAbfrage()
{
    return kOffenePositionen + QStringLiteral("d.Name_Firma, d.Vorname, d.Kundennummer, d.rowid, p.rowid");
}

ListenBericht offeneNachArtikel(const db::Database& db)
{
    ListenBericht b;
    if (ohnePositionen(db)) {
        b.keineDaten = true;
        return b;
    }
    b.titel = QStringLiteral("Offene Vendräke nach Artikel sortiert");
    b.spaltenformat = QStringLiteral("+3200|+1500|+1200|+800|+>1000|+3200;");
    b.kopfzeile = QStringLiteral("Bezeichnung|Rechnungs-Nr.|Datum|Menge|Ges.-Preis|Kunde;");
    format::Decimal gesamt;
    for (const db::Row& r : db.query(offeneNachArtikelAbfrage())) {
        const QString preis = brutto(r, 4, gesamt);
        b.zeilen << zeile({feld(r, 0), feld(r, 1), datumFeld(r, 2), feld(r, 3), preis, kunde(r, 5, 6)});
    }
    b.schluss =
        Schluss{QStringLiteral("Cambria"), 12, false, {QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)}};
    return b;
}

ListenBericht offeneNachKunden(const db::Database& db)
{
    ListenBericht b;
    const std::vector<db::Row> zeilen =
        ohnePositionen(db) ? std::vector<db::Row>{} : db.query(offeneNachKundenAbfrage());
    if (zeilen.empty() &&
        (ohnePositionen(db) ||
         !db.scalar(
                QStringLiteral("SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 LIMIT 1"))
              .isValid())) {
        b.keineDaten = true;
        return b;
    }
    b.titel = QStringLiteral("Offene Vendräke nach Kunden sortiert");
    b.spaltenformat = QStringLiteral("+3200|+3200|+1500|+1100|+800|+>1200;");
    b.kopfzeile = QStringLiteral("Kunde|Bezeichnung|Rechnungs-Nr.|Datum|Menge|Ges.-Preis;");
    format::Decimal gesamt;
    for (const db::Row& r : zeilen) {
        const QString preis = brutto(r, 4, gesamt);
        b.zeilen << zeile({kunde(r, 5, 6), feld(r, 0), feld(r, 1), datumFeld(r, 2), feld(r, 3), preis});
    }
    b.schluss =
        Schluss{QStringLiteral("Cambria"), 12, false, {QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)}};
    return b;
}

} // namespace zv::listen
