#include "documents/store/beleg_summen.h"

#include "documents/store/arbeitstabelle.h"
#include "platform/db/database/money_total.h"
#include "platform/format/format_mask.h"

#include <algorithm>
#include <cctype>
#include <sqlite3.h>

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

bool ohneBetrag(const QVariant& gespeichert)
{
    return gespeichert.isNull() || gespeichert.toString().trimmed().isEmpty();
}

QString zellenText(sqlite3_stmt* s, int spalte)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, spalte)),
                             sqlite3_column_bytes(s, spalte));
}

// The numbers and partial payments of the documents of Rechnung_Tabelle (d) with a number that
// `bedingung` chooses.
QString kopfAbfrage(const QString& bedingung)
{
    return QStringLiteral(
               "SELECT d.Rechnungsnummer, d.Teilzahlung1_Brutto, d.Teilzahlung2_Brutto, "
               "d.Teilzahlung3_Brutto FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' AND (") +
           bedingung + QLatin1Char(')');
}

// The number and the `spalten` of the positions of those documents, each once.
QString positionenAbfrage(const QString& spalten, const QString& bedingung)
{
    return QStringLiteral("SELECT p.Rechnungsnummer, ") + spalten +
           QStringLiteral(
               " FROM Gesamt_Bestell_Tabelle p WHERE p.Rechnungsnummer IN (SELECT d.Rechnungsnummer "
               "FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' AND (") +
           bedingung + QStringLiteral("))");
}

} // namespace

void Summenrechnung::position(const Decimal& satz, const Decimal& netto, const Decimal& brutto)
{
    auto teil = std::find_if(summen_.jeSatz.begin(), summen_.jeSatz.end(),
                             [&](const Steuersatzsumme& s) { return s.satz == satz; });
    if (teil == summen_.jeSatz.end()) {
        teil = std::upper_bound(summen_.jeSatz.begin(), summen_.jeSatz.end(), satz,
                                [](const Decimal& x, const Steuersatzsumme& s) { return x < s.satz; });
        teil = summen_.jeSatz.insert(teil, Steuersatzsumme{satz, {}, {}});
    }
    teil->netto += netto;
    teil->mwst += brutto - netto;
    summen_.netto += netto;
    summen_.brutto += brutto;
}

Belegsummen Summenrechnung::ergebnis(const std::array<QString, 3>& teilzahlungen) const
{
    Belegsummen summen = summen_;
    for (const Steuersatzsumme& teil : summen.jeSatz)
        summen.mwst += teil.mwst;
    summen.faellig = summen.brutto;
    for (const QString& zahlung : teilzahlungen) {
        if (!zahlung.trimmed().isEmpty())
            summen.faellig -= Decimal::fromText(zahlung);
    }
    return summen;
}

Belegsummen berechneSummen(const std::vector<Positionsbetrag>& positionen,
                           const std::array<QString, 3>& teilzahlungen)
{
    Summenrechnung rechnung;
    for (const Positionsbetrag& p : positionen) {
        const Decimal netto = db::centAmount(p.netto);
        const Decimal brutto = db::centAmount(p.brutto);
        if (ohneBetrag(p.netto) && ohneBetrag(p.brutto))
            continue; // a text line has no rate of its own
        rechnung.position(satzVon(p.mwstProzent), netto, brutto);
    }
    return rechnung.ergebnis(teilzahlungen);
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
    richteArbeitstabelleEin(db);
    std::vector<Positionsbetrag> betraege;
    for (const db::Row& row : db.query(QStringLiteral("SELECT \"MwSt_Prozent\", \"Gesamtpreis_Netto\", "
                                                      "\"Gesamtpreis_Brutto\" FROM \"Bestell_Tabelle\"")))
        betraege.push_back({row.value(0), row.value(1), row.value(2)});
    return berechneSummen(betraege, teilzahlungen);
}

QHash<QString, Belegsummen> gespeicherteSummen(const db::Database& db, const QString& bedingung,
                                               const QVariantList& werte)
{
    struct Beleg {
        std::array<QString, 3> teilzahlungen;
        Summenrechnung rechnung;
    };
    const auto ohneWert = [](sqlite3_stmt* s, int spalte) {
        return ohneBetragszelle(db::detail::columnCell(s, spalte));
    };
    QHash<QString, Beleg> belege;
    db.forEachRow(kopfAbfrage(bedingung), werte, [&](sqlite3_stmt* s) {
        Beleg& beleg = belege[zellenText(s, 0)];
        for (std::size_t i = 0; i < beleg.teilzahlungen.size(); ++i)
            beleg.teilzahlungen[i] = zellenText(s, static_cast<int>(i) + 1);
    });
    // The positions of the chosen documents, each once also where two heads carry its number; the
    // few rates of a firm read once each.
    const db::AmountCells betrag;
    QHash<QString, Decimal> saetze;
    db.forEachRow(positionenAbfrage(
                      QStringLiteral("p.MwSt_Prozent, p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto"), bedingung),
                  werte, [&](sqlite3_stmt* s) {
                      const auto beleg = belege.find(zellenText(s, 0));
                      if (beleg == belege.end() || (ohneWert(s, 2) && ohneWert(s, 3)))
                          return; // a text line has no rate of its own
                      const QString satzText = zellenText(s, 1);
                      auto satz = saetze.constFind(satzText);
                      if (satz == saetze.constEnd())
                          satz = saetze.insert(satzText, satzVon(satzText));
                      beleg->rechnung.position(*satz, betrag.at(s, 2), betrag.at(s, 3));
                  });
    QHash<QString, Belegsummen> summen;
    summen.reserve(belege.size());
    for (auto beleg = belege.cbegin(); beleg != belege.cend(); ++beleg)
        summen.insert(beleg.key(), beleg->rechnung.ergebnis(beleg->teilzahlungen));
    return summen;
}

QHash<QString, Decimal> gespeicherteBruttosummen(const db::Database& db, const QString& bedingung,
                                                 const QVariantList& werte)
{
    QHash<QString, Decimal> summen;
    // The partial payments are checked as the totals check them: one that is no number is refused.
    db.forEachRow(kopfAbfrage(bedingung), werte, [&](sqlite3_stmt* s) {
        summen.insert(zellenText(s, 0), Decimal());
        for (int spalte = 1; spalte <= 3; ++spalte) {
            if (sqlite3_column_type(s, spalte) == SQLITE_NULL)
                continue;
            const QString zahlung = zellenText(s, spalte);
            if (!zahlung.trimmed().isEmpty())
                Decimal::fromText(zahlung);
        }
    });
    // The positions come by number, those of one document one after the other: each number is
    // looked up once for its run of positions.
    const db::AmountCells betrag;
    QByteArray letzteNummer;
    bool gesucht = false;
    Decimal* summe = nullptr;
    db.forEachRow(positionenAbfrage(QStringLiteral("p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto"), bedingung),
                  werte, [&](sqlite3_stmt* s) {
                      const QByteArrayView nummer(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                                  sqlite3_column_bytes(s, 0));
                      if (!gesucht || nummer != letzteNummer) {
                          letzteNummer = nummer.toByteArray();
                          gesucht = true;
                          const auto beleg = summen.find(QString::fromUtf8(nummer));
                          summe = beleg == summen.end() ? nullptr : &beleg.value();
                      }
                      if (summe == nullptr || (ohneBetragszelle(db::detail::columnCell(s, 1)) &&
                                               ohneBetragszelle(db::detail::columnCell(s, 2))))
                          return;      // another document's number, or a text line
                      betrag.at(s, 1); // a net amount that is no number is refused as the totals refuse it
                      *summe += betrag.at(s, 2);
                  });
    return summen;
}

bool ohneBetragszelle(const db::detail::CellView& zelle)
{
    if (zelle.storage == SQLITE_NULL)
        return true;
    return zelle.storage == SQLITE_TEXT && std::all_of(zelle.bytes, zelle.bytes + zelle.size, [](char c) {
               return std::isspace(static_cast<unsigned char>(c)) != 0;
           });
}

QString summenText(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

} // namespace zv::belege
