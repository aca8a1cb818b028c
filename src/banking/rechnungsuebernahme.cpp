/*
 * Turns invoices into entries of the payment list DTA_Erfassung_Tabelle. uebertrageAlle() selects
 * the open ones of a range itself, uebertrage() takes a list from its caller, and both end in
 * schreibe(), which looks up the customer's bank details and inserts one payment per accepted
 * invoice. Each invoice handled adds to exactly one result: transferred, without customer, without
 * bank details or amount too long. meldung() makes the user's text from that result.
 */
#include "banking/rechnungsuebernahme.h"

#include "banking/zahlungsliste.h"
#include "platform/db/database.h"

namespace zv::uebernahme
{
namespace
{

bool leer(const QVariant& wert)
{
    return wert.isNull() || wert.toString().isEmpty();
}

QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Appends the payments of the invoices, in one transaction.
Ergebnis schreibe(db::Database& firma, const QList<Rechnung>& rechnungen, const QString& zweck1,
                  const QString& zweck2)
{
    Ergebnis ergebnis;
    ergebnis.gefunden = int(rechnungen.size());
    // Opened before the first insert and committed after the last invoice; an exception in between
    // never reaches the commit.
    db::Transaction transaktion(firma);
    for (const Rechnung& rechnung : rechnungen) {
        if (rechnung.kundennummer.isEmpty()) {
            ++ergebnis.ohneKunde;
            continue;
        }
        // The LEFT JOIN keeps customers without a mandate; their reference and mandate date are
        // then Null and are inserted that way.
        const std::vector<db::Row> kunde = firma.query(
            QStringLiteral(
                "SELECT k.Kontoinhaber, k.IBAN, k.BIC, k.Bank, m.Mandatsreferenz, m.Mandatsdatum "
                "FROM Kunden_Tabelle k LEFT JOIN Mandat_Tabelle m ON m.Kundennummer = k.Kundennummer "
                "WHERE k.Kundennummer = ?"),
            {rechnung.kundennummer});
        if (kunde.empty()) {
            ++ergebnis.ohneKunde;
            continue;
        }
        // Just the first row counts, so a customer with several mandates still gets one payment
        // per invoice.
        const db::Row& k = kunde.front();
        const QString wer =
            QStringLiteral("Rechnung %1 (Kunde %2)").arg(rechnung.rechnungsnummer, rechnung.kundennummer);
        // Account holder, IBAN, BIC and bank must all be filled, and the invoice needs an amount.
        // A missing mandate is no reason to refuse.
        if (leer(k.value(0)) || leer(k.value(1)) || leer(k.value(2)) || leer(k.value(3)) ||
            rechnung.summeBrutto.isEmpty()) {
            ergebnis.ohneBankverbindung << wer;
            continue;
        }
        // An amount is never stored cut: one whose text does not fit Betrag is reported instead.
        if (rechnung.summeBrutto.size() > zahlungsliste::BetragLaenge) {
            ergebnis.zuGross << wer;
            continue;
        }
        firma.execute(
            QStringLiteral("INSERT INTO DTA_Erfassung_Tabelle (Empf_Vendr, IBAN, BIC, Bank, Betrag, "
                           "Verwzweck1, Verwzweck2, Mandatsreferenz, Mandatsdatum) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {k.value(0), k.value(1), k.value(2), k.value(3), rechnung.summeBrutto, textOderNull(zweck1),
             textOderNull(zweck2), k.value(4), k.value(5)});
        ++ergebnis.uebertragen;
    }
    transaktion.commit();
    return ergebnis;
}

} // namespace

Bedingung offeneRechnungen(const Bereich& bereich)
{
    // Each added condition appends its value at the same time, because the `?` marks are bound by
    // position. With only a start date and a delivery condition the text gains two marks and
    // `werte` holds two values in that order.
    Bedingung bedingung{QStringLiteral("VendrakArt = 2 AND Bezahlt = 0"), {}};
    // The bounds are yyyymmdd texts compared as numbers, so 20240305 lies before 20240401. Both
    // bounds are inclusive, and an empty one sets no limit.
    if (!bereich.datumVon.isEmpty()) {
        bedingung.sql += QStringLiteral(" AND R_SortDatum >= ?");
        bedingung.werte << bereich.datumVon.toLongLong();
    }
    if (!bereich.datumBis.isEmpty()) {
        bedingung.sql += QStringLiteral(" AND R_SortDatum <= ?");
        bedingung.werte << bereich.datumBis.toLongLong();
    }
    // An unset optional means any delivery condition; a set but empty text still filters.
    if (bereich.lieferbedingung) {
        bedingung.sql += QStringLiteral(" AND Lieferbedingung = ?");
        bedingung.werte << *bereich.lieferbedingung;
    }
    return bedingung;
}

Ergebnis uebertrageAlle(db::Database& firma, const Bereich& bereich, const QString& zweck1,
                        const QString& zweck2)
{
    // The selection is complete in `rechnungen` before schreibe() inserts anything, and its order
    // by date and number is the order of the inserts.
    const Bedingung bedingung = offeneRechnungen(bereich);
    QList<Rechnung> rechnungen;
    for (const db::Row& zeile :
         firma.query(QStringLiteral("SELECT Rechnungsnummer, Kundennummer, SummeBrutto "
                                    "FROM Rechnung_Tabelle WHERE %1 "
                                    "ORDER BY Rechnungsdatum, Rechnungsnummer")
                         .arg(bedingung.sql),
                     bedingung.werte))
        rechnungen << Rechnung{zeile.value(0).toString(), zeile.value(1).toString(),
                               zeile.value(2).toString()};
    return schreibe(firma, rechnungen, zweck1, zweck2);
}

Ergebnis uebertrage(db::Database& firma, const QList<Rechnung>& rechnungen, const QString& zweck1,
                    const QString& zweck2)
{
    // The caller's list is the selection; no condition on date or payment state is applied here.
    return schreibe(firma, rechnungen, zweck1, zweck2);
}

QString meldung(const Ergebnis& ergebnis)
{
    QString text = QStringLiteral("%1 Datensätze übertragen").arg(ergebnis.uebertragen);
    // Adds one paragraph per reason and nothing for an empty list. The heading counts all refused
    // invoices, but at most ten are named: for 12 it says 12, lists ten and ends with "...".
    const auto liste = [&text](const QStringList& rechnungen, const QString& grund) {
        if (rechnungen.isEmpty())
            return;
        text += QStringLiteral("\r\n\r\n%1 %2:").arg(rechnungen.size()).arg(grund);
        const int gezeigt = std::min<int>(int(rechnungen.size()), 10);
        for (int i = 0; i < gezeigt; ++i)
            text += QStringLiteral("\r\n") + rechnungen.at(i);
        if (rechnungen.size() > gezeigt)
            text += QStringLiteral("\r\n...");
    };
    liste(ergebnis.ohneBankverbindung,
          QStringLiteral("nicht übernommen, fehlerhafte oder fehlende Bankverbindung des Kunden"));
    liste(ergebnis.zuGross, QStringLiteral("nicht übernommen, Betrag zu groß für die Zahlungsliste"));
    return text;
}

} // namespace zv::uebernahme
