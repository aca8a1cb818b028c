/*
 * Copies open invoices, with the bank connection and mandate of their customers, into
 * DTA_Erfassung_Tabelle. There are two ways in: uebertrageAlle selects the invoices of a range
 * itself with one query, uebertrage takes a list already chosen and looks up each customer. Both
 * turn their rows into Kandidat values and leave the checks and inserts to schreibe, whose
 * Ergebnis meldung puts into words. rasterFilter gives a grid the same basic condition and date
 * limits that bedingung gives the query, so the two have to be changed together.
 */
#include "banking/sepa/rechnungsuebernahme.h"

#include "banking/sepa/zahlungsliste.h"
#include "platform/db/database/database.h"

namespace zv::uebernahme
{
namespace
{

bool leer(const QVariant& wert)
{
    return wert.isNull() || wert.toString().isEmpty();
}

// An empty purpose line is stored as NULL, not as an empty text.
QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A chosen invoice with its customer's bank connection and mandate, as the one read gives them.
struct Kandidat {
    QString rechnungsnummer;
    QString kundennummer;
    QString summeBrutto;
    // Read from k.rowid, which a LEFT JOIN leaves NULL just when no customer matches; an existing
    // customer with empty fields still counts as found.
    bool kundeGefunden = false;
    QVariantList bank; // Kontoinhaber, IBAN, BIC, Bank, Mandatsreferenz, Mandatsdatum
};

// The customer's fields that the payment row takes, joined to the invoices.
const QString kundenfelder =
    QStringLiteral("k.rowid, k.Kontoinhaber, k.IBAN, k.BIC, k.Bank, m.Mandatsreferenz, m.Mandatsdatum");
// LEFT JOINs keep invoices without a customer or mandate in the result, so that they can be
// counted or go through without a mandate. The text expects the invoices under the alias r, and
// one customer and one mandate per number: a second match would give the invoice twice.
const QString kundenverbindung =
    QStringLiteral("LEFT JOIN Kunden_Tabelle k ON k.Kundennummer = r.Kundennummer "
                   "LEFT JOIN Mandat_Tabelle m ON m.Kundennummer = k.Kundennummer");

// ab is the column where the kundenfelder begin. With ab = 3 the rowid is column 3 and the six
// bank values are columns 4 to 9, so the order of that field list must not change alone. An empty
// Row stands for a customer not found and relies on value() giving null there.
Kandidat kandidat(QString rechnungsnummer, QString kundennummer, QString summeBrutto, const db::Row& kunde,
                  int ab)
{
    Kandidat k{std::move(rechnungsnummer),
               std::move(kundennummer),
               std::move(summeBrutto),
               !kunde.value(ab).isNull(),
               {}};
    for (int i = 1; i <= 6; ++i)
        k.bank << kunde.value(ab + i);
    return k;
}

// Appends the payments of the invoices, in one transaction.
Ergebnis schreibe(db::Database& firma, const std::vector<Kandidat>& rechnungen, const QString& zweck1,
                  const QString& zweck2)
{
    Ergebnis ergebnis;
    // Counts every invoice handed in. Each one then ends in exactly one of ohneKunde,
    // ohneBankverbindung, zuGross or uebertragen, so those four add up to this number.
    ergebnis.gefunden = int(rechnungen.size());
    db::Transaction transaktion(firma);
    for (const Kandidat& rechnung : rechnungen) {
        // Must stay ahead of the k.at() calls: an invoice without a customer number comes from
        // uebertrage with an empty bank list.
        if (rechnung.kundennummer.isEmpty() || !rechnung.kundeGefunden) {
            ++ergebnis.ohneKunde;
            continue;
        }
        const QVariantList& k = rechnung.bank;
        const QString wer =
            QStringLiteral("Rechnung %1 (Kunde %2)").arg(rechnung.rechnungsnummer, rechnung.kundennummer);
        // Account holder, IBAN, BIC, bank and total are required. The mandate at 4 and 5 is not
        // tested and may go into the row as NULL.
        if (leer(k.at(0)) || leer(k.at(1)) || leer(k.at(2)) || leer(k.at(3)) ||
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
            {k.at(0), k.at(1), k.at(2), k.at(3), rechnung.summeBrutto, textOderNull(zweck1),
             textOderNull(zweck2), k.at(4), k.at(5)});
        ++ergebnis.uebertragen;
    }
    // Reached only when every insert went through; an exception on the way skips the commit. An
    // invoice that is left out does not stop the others.
    transaktion.commit();
    return ergebnis;
}

// The WHERE part and its values for the invoices of a run, their fields prefixed with `tabelle`.
struct Bedingung {
    QString sql;
    QVariantList werte;
};
// tabelle is put before each field with its dot: "r." gives r.VendrakArt = 2 AND r.Bezahlt = 0.
// Every further condition adds its ? and its value in the same step, which keeps the two in the
// same order. Both dates are inclusive, and an empty one sets no limit.
Bedingung bedingung(const Bereich& bereich, const QString& tabelle)
{
    Bedingung b{QStringLiteral("%1VendrakArt = 2 AND %1Bezahlt = 0").arg(tabelle), {}};
    if (!bereich.datumVon.isEmpty()) {
        b.sql += QStringLiteral(" AND %1R_SortDatum >= ?").arg(tabelle);
        b.werte << bereich.datumVon.toLongLong();
    }
    if (!bereich.datumBis.isEmpty()) {
        b.sql += QStringLiteral(" AND %1R_SortDatum <= ?").arg(tabelle);
        b.werte << bereich.datumBis.toLongLong();
    }
    if (bereich.lieferbedingung) {
        b.sql += QStringLiteral(" AND %1Lieferbedingung = ?").arg(tabelle);
        b.werte << *bereich.lieferbedingung;
    }
    return b;
}

} // namespace

// For "20240101" and an empty end the result closes with [R_SortDatum] >= 20240101. The dates pass
// through toLongLong, so only digits get into the filter text; text that is no number becomes 0.
QString rasterFilter(const QString& datumVon, const QString& datumBis)
{
    QString filter = QStringLiteral("[VendrakArt]=2 and [Bezahlt]=0");
    if (!datumVon.isEmpty())
        filter += QStringLiteral(" and [R_SortDatum] >= %1").arg(datumVon.toLongLong());
    if (!datumBis.isEmpty())
        filter += QStringLiteral(" and [R_SortDatum] <= %1").arg(datumBis.toLongLong());
    return filter;
}

Ergebnis uebertrageAlle(db::Database& firma, const Bereich& bereich, const QString& zweck1,
                        const QString& zweck2)
{
    // The invoices and their customers in one read. The open invoices lie scattered over the table:
    // their row ids come from the open-invoice index, their rows are read in the order of the file
    // and then sorted, which is much faster than reading them in date order one by one.
    const Bedingung offen = bedingung(bereich, QStringLiteral("r."));
    // All candidates are collected before schreibe begins to insert, in order of date and number,
    // which is then the order of the inserts.
    std::vector<Kandidat> rechnungen;
    for (const db::Row& zeile : firma.query(
             QStringLiteral("WITH o AS MATERIALIZED (SELECT r.Rechnungsdatum, r.Rechnungsnummer, "
                            "r.Kundennummer, r.SummeBrutto FROM Rechnung_Tabelle r WHERE r.rowid IN "
                            "(SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0) "
                            "AND %3) "
                            "SELECT r.Rechnungsnummer, r.Kundennummer, r.SummeBrutto, %1 FROM o r %2 "
                            "ORDER BY r.Rechnungsdatum, r.Rechnungsnummer")
                 .arg(kundenfelder, kundenverbindung, offen.sql),
             offen.werte))
        rechnungen.push_back(kandidat(zeile.value(0).toString(), zeile.value(1).toString(),
                                      zeile.value(2).toString(), zeile, 3));
    return schreibe(firma, rechnungen, zweck1, zweck2);
}

Ergebnis uebertrage(db::Database& firma, const QList<Rechnung>& rechnungen, const QString& zweck1,
                    const QString& zweck2)
{
    std::vector<Kandidat> kandidaten;
    kandidaten.reserve(std::size_t(rechnungen.size()));
    for (const Rechnung& rechnung : rechnungen) {
        // Without a number there is nobody to look up; the entry is still passed on so that
        // schreibe counts it.
        if (rechnung.kundennummer.isEmpty()) {
            kandidaten.push_back(
                {rechnung.rechnungsnummer, rechnung.kundennummer, rechnung.summeBrutto, false, {}});
            continue;
        }
        // One query per invoice, in the order of the list. Number and total are used as passed in;
        // only the customer's side is read.
        const std::vector<db::Row> kunde =
            firma.query(QStringLiteral("SELECT %1 FROM Kunden_Tabelle k "
                                       "LEFT JOIN Mandat_Tabelle m ON m.Kundennummer = k.Kundennummer "
                                       "WHERE k.Kundennummer = ?")
                            .arg(kundenfelder),
                        {rechnung.kundennummer});
        kandidaten.push_back(kandidat(rechnung.rechnungsnummer, rechnung.kundennummer, rechnung.summeBrutto,
                                      kunde.empty() ? db::Row{} : kunde.front(), 0));
    }
    return schreibe(firma, kandidaten, zweck1, zweck2);
}

QString meldung(const Ergebnis& ergebnis)
{
    QString text = QStringLiteral("%1 Datensätze übertragen").arg(ergebnis.uebertragen);
    // Adds nothing for an empty list. With 12 invoices the heading says 12, ten are named and
    // "..." follows; with exactly ten there are no dots.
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
