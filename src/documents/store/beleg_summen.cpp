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
    const auto text = [](sqlite3_stmt* s, int spalte) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, spalte)),
                                 sqlite3_column_bytes(s, spalte));
    };
    // Null, or a text of white space alone: no amount (a number is one).
    const auto ohneWert = [](sqlite3_stmt* s, int spalte) {
        const int art = sqlite3_column_type(s, spalte);
        if (art == SQLITE_NULL)
            return true;
        if (art != SQLITE_TEXT)
            return false;
        const auto* zeichen = reinterpret_cast<const char*>(sqlite3_column_text(s, spalte));
        return std::all_of(zeichen, zeichen + sqlite3_column_bytes(s, spalte),
                           [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    };
    QHash<QString, Beleg> belege;
    db.forEachRow(
        QStringLiteral("SELECT d.Rechnungsnummer, d.Teilzahlung1_Brutto, d.Teilzahlung2_Brutto, "
                       "d.Teilzahlung3_Brutto FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' "
                       "AND (") +
            bedingung + QLatin1Char(')'),
        werte, [&](sqlite3_stmt* s) {
            Beleg& beleg = belege[text(s, 0)];
            for (std::size_t i = 0; i < beleg.teilzahlungen.size(); ++i)
                beleg.teilzahlungen[i] = text(s, static_cast<int>(i) + 1);
        });
    // The positions of the chosen documents, each once also where two heads carry its number; the
    // few rates of a firm read once each.
    const db::AmountCells betrag;
    QHash<QString, Decimal> saetze;
    db.forEachRow(
        QStringLiteral("SELECT p.Rechnungsnummer, p.MwSt_Prozent, p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto "
                       "FROM Gesamt_Bestell_Tabelle p WHERE p.Rechnungsnummer IN (SELECT d.Rechnungsnummer "
                       "FROM Rechnung_Tabelle d WHERE d.Rechnungsnummer <> '' AND (") +
            bedingung + QStringLiteral("))"),
        werte, [&](sqlite3_stmt* s) {
            const auto beleg = belege.find(text(s, 0));
            if (beleg == belege.end() || (ohneWert(s, 2) && ohneWert(s, 3)))
                return; // a text line has no rate of its own
            const QString satzText = text(s, 1);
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

QString summenText(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

} // namespace zv::belege
