/*
 * Adds up the amounts of documents. berechneSummen does the arithmetic for all callers: it takes
 * rate, net and gross of each position and yields the totals, the amount due and a breakdown by
 * VAT rate. The other functions collect its input from positions in memory, from the work table or
 * from stored documents chosen by a condition. The rate only sorts amounts into lines; VAT itself
 * is the difference between the stored gross and net.
 */
#include "documents/beleg_summen.h"

#include "documents/arbeitstabelle.h"
#include "platform/db/money_total.h"
#include "platform/format/format_mask.h"

#include <algorithm>

namespace zv::belege
{

using format::Decimal;

namespace
{

// A rate that is no number counts as 0 %: it moves the VAT between the rates' lines, never the totals.
Decimal satzVon(const QVariant& gespeichert)
{
    return Decimal::parse(gespeichert.toString().trimmed()).value_or(Decimal());
}

// NULL, empty and blank count as no amount. A stored 0 is an amount, so such a position still
// opens a line for its rate.
bool ohneBetrag(const QVariant& gespeichert)
{
    return gespeichert.isNull() || gespeichert.toString().trimmed().isEmpty();
}

} // namespace

Belegsummen berechneSummen(const std::vector<Positionsbetrag>& positionen,
                           const std::array<QString, 3>& teilzahlungen)
{
    Belegsummen summen;
    for (const Positionsbetrag& p : positionen) {
        const Decimal netto = db::centAmount(p.netto);
        const Decimal brutto = db::centAmount(p.brutto);
        if (ohneBetrag(p.netto) && ohneBetrag(p.brutto))
            continue; // a text line has no rate of its own
        const Decimal satz = satzVon(p.mwstProzent);
        auto teil = std::find_if(summen.jeSatz.begin(), summen.jeSatz.end(),
                                 [&](const Steuersatzsumme& s) { return s.satz == satz; });
        if (teil == summen.jeSatz.end()) {
            // jeSatz stays in ascending order with one line per rate, which upper_bound relies on.
            // With lines for 7 and 25, a first position at 19 is inserted between them.
            teil = std::upper_bound(summen.jeSatz.begin(), summen.jeSatz.end(), satz,
                                    [](const Decimal& x, const Steuersatzsumme& s) { return x < s.satz; });
            teil = summen.jeSatz.insert(teil, Steuersatzsumme{satz, {}, {}});
        }
        teil->netto += netto;
        // Net 100.00 and gross 119.00 add 19.00 here, whatever the rate says.
        teil->mwst += brutto - netto;
        summen.netto += netto;
        summen.brutto += brutto;
    }
    for (const Steuersatzsumme& teil : summen.jeSatz)
        summen.mwst += teil.mwst;
    // Gross 119.00 with one payment of 50.00 and two blank ones leaves 69.00 due. Payments above
    // the gross make the amount negative.
    summen.faellig = summen.brutto;
    for (const QString& zahlung : teilzahlungen) {
        if (!zahlung.trimmed().isEmpty())
            summen.faellig -= Decimal::fromText(zahlung);
    }
    return summen;
}

Belegsummen berechneBelegsummen(const std::vector<Position>& positionen,
                                const std::array<QString, 3>& teilzahlungen)
{
    std::vector<Positionsbetrag> betraege;
    betraege.reserve(positionen.size());
    for (const Position& p : positionen)
        betraege.push_back({p.MwSt_Prozent, p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto});
    return berechneSummen(betraege, teilzahlungen);
}

Belegsummen berechneArbeitssummen(db::Database& db, const std::array<QString, 3>& teilzahlungen)
{
    // The work table is set up first, so that the query finds it on this connection.
    richteArbeitstabelleEin(db);
    std::vector<Positionsbetrag> betraege;
    for (const db::Row& row : db.query(QStringLiteral("SELECT \"MwSt_Prozent\", \"Gesamtpreis_Netto\", "
                                                      "\"Gesamtpreis_Brutto\" FROM \"Bestell_Tabelle\"")))
        betraege.push_back({row.value(0), row.value(1), row.value(2)});
    return berechneSummen(betraege, teilzahlungen);
}

// The condition becomes part of the SQL text of both queries and refers to the document head by
// the alias d. Its values travel in werte, bound once to each query, so their order must match the
// placeholders.
QHash<QString, Belegsummen> gespeicherteSummen(const db::Database& db, const QString& bedingung,
                                               const QVariantList& werte)
{
    struct Beleg {
        std::array<QString, 3> teilzahlungen;
        std::vector<Positionsbetrag> positionen;
    };
    QHash<QString, Beleg> belege;
    for (const db::Row& kopf : db.query(
             QStringLiteral("SELECT d.Rechnungsnummer, d.Teilzahlung1_Brutto, d.Teilzahlung2_Brutto, "
                            "d.Teilzahlung3_Brutto FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' "
                            "AND (") +
                 bedingung + QLatin1Char(')'),
             werte)) {
        // Heads with the same number share one entry, and the last one read sets the payments. A
        // document without positions stays in the result, with net and gross 0.
        Beleg& beleg = belege[kopf.value(0).toString()];
        for (std::size_t i = 0; i < beleg.teilzahlungen.size(); ++i)
            beleg.teilzahlungen[i] = kopf.value(static_cast<int>(i) + 1).toString();
    }
    // The positions of the chosen documents, each once also where two heads carry its number.
    for (const db::Row& p :
         db.query(QStringLiteral(
                      "SELECT p.Rechnungsnummer, p.MwSt_Prozent, p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto "
                      "FROM Gesamt_Bestell_Tabelle p WHERE p.Rechnungsnummer IN (SELECT d.Rechnungsnummer "
                      "FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' AND (") +
                      bedingung + QStringLiteral("))"),
                  werte)) {
        const auto beleg = belege.find(p.value(0).toString());
        if (beleg != belege.end())
            beleg->positionen.push_back({p.value(1), p.value(2), p.value(3)});
    }
    QHash<QString, Belegsummen> summen;
    summen.reserve(belege.size());
    for (auto beleg = belege.cbegin(); beleg != belege.cend(); ++beleg)
        summen.insert(beleg.key(), berechneSummen(beleg->positionen, beleg->teilzahlungen));
    return summen;
}

QString summenText(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

} // namespace zv::belege
