/*
 * Adds bookings up into VAT rows, a quick summary or sums per account, and writes the account sums
 * to Konten_Tabelle. A run loads the account kinds once with ladeKontoarten, then lets
 * leseBuchungen hand every chosen booking to a callback that calls one of the add functions. Those
 * functions hold no state of their own: totals and kinds are passed in, so several kinds of total
 * can be fed from one reading. The booking's fields are read by position, so a row must carry the
 * columns in table order.
 */
#include "bookkeeping/auswertungssummen.h"

#include "bookkeeping/kassenbuchjahr.h"
#include "bookkeeping/konto_richtung.h"
#include "platform/db/database.h"
#include "platform/db/money_total.h"

#include <stdexcept>

namespace zv::kasse
{
namespace
{

// The fields of a booking by their position in EinAus_Tabelle.
enum : int { FeldKonto = 2, FeldSatz = 4, FeldBetrag = 5, FeldMwst = 6, FeldOrt = 8, FeldEinAus = 12 };

const QString Einnahme = QStringLiteral("E");
const QString Ausgabe = QStringLiteral("A");

// A Null account and one that does not convert to a number both give nothing, so callers treat
// them as a booking without an account.
std::optional<std::int32_t> kontonummer(const Buchungszeile& buchung)
{
    const QVariant konto = buchung.value(FeldKonto);
    if (konto.isNull())
        return std::nullopt;
    bool ok = false;
    const qlonglong nummer = konto.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int32_t>(nummer);
}

// The kind of the booking's account; nothing when the booking names no account of the chart.
std::optional<QString> kontoart(const Kontoarten& arten, const Buchungszeile& buchung)
{
    const auto nummer = kontonummer(buchung);
    if (!nummer)
        return std::nullopt;
    const auto art = arten.find(*nummer);
    if (art == arten.end())
        return std::nullopt;
    return art->second;
}

// Null means row 0; 7.0 gives 7, while 7.5 and 10 throw. The range is tested first, so only a
// value that fits is cast to int, and because the test is negated, NaN is refused as well.
int ustZeile(const Buchungszeile& buchung)
{
    const QVariant satz = buchung.value(FeldSatz);
    if (satz.isNull())
        return 0;
    const double wert = satz.toDouble();
    if (!(wert >= 0.0 && wert <= 9.0) || wert != static_cast<double>(static_cast<int>(wert)))
        throw std::out_of_range("Steuersatz " + satz.toString().toStdString() +
                                " ist keine Zeile von 0 bis 9");
    return static_cast<int>(wert);
}

} // namespace

std::optional<int> datumszahl(const QString& datum)
{
    if (datum.isEmpty())
        return std::nullopt;
    // Cuts by fixed positions: "31.12.2024" gives "2024" + "12" + "31", so 20241231. Text that
    // does not form a number gives 0, not nothing.
    return (datum.mid(6, 4) + datum.mid(3, 2) + datum.mid(0, 2)).toInt();
}

bool liestOffenesJahr(const Buchungsauswahl& auswahl, int kassenjahr)
{
    if (!auswahl.von || !auswahl.bis)
        return true;
    // Dividing by 10000 drops month and day: 20240315 becomes 2024. A period from 20231201 to
    // 20240131 is therefore not the open year alone, even when 2024 is open.
    return *auswahl.von / 10000 == kassenjahr && *auswahl.bis / 10000 == kassenjahr;
}

int leseBuchungen(const Buchungsquelle& quelle, const Buchungsauswahl& auswahl, int kassenjahr,
                  const std::function<void(const Buchungszeile&)>& zeile)
{
    int gelesen = 0;
    const auto zaehle = [&](const Buchungszeile& buchung) {
        ++gelesen;
        zeile(buchung);
    };
    // leseZeitraum refuses a choice without both bounds; such a choice is sent to the open year
    // here and never reaches it. The open year is required only on this branch.
    if (liestOffenesJahr(auswahl, kassenjahr)) {
        if (!quelle.offen || !quelle.offen->offen())
            throw std::runtime_error("Kein Kassenjahr geöffnet");
        leseJahr(quelle.offen->datenbank(), auswahl, zaehle);
    } else {
        leseZeitraum(quelle.firmenPfad, quelle.offen, auswahl, zaehle);
    }
    return gelesen;
}

Kontoarten ladeKontoarten(const db::Database& firma)
{
    // If a number occurs twice, emplace keeps the first row read. An account with a Null kind is
    // entered with an empty kind, which addiereKonto tells apart from an account missing from the
    // map.
    Kontoarten arten;
    for (const db::Row& row : firma.query(QStringLiteral(
             "SELECT Kontonummer, EA_Konto FROM Konten_Tabelle WHERE Kontonummer IS NOT NULL")))
        arten.emplace(static_cast<std::int32_t>(row.value(0).toLongLong()), row.value(1).toString());
    return arten;
}

void addiereUst(Umsatzsteuersummen& summen, const Kontoarten& arten, const Buchungszeile& buchung)
{
    const auto art = kontoart(arten, buchung);
    // Only a known kind can exclude a booking; without one it carries on and is counted by its
    // direction.
    if (art && (*art == QLatin1String("P") || *art == QLatin1String("N")))
        return;
    const QString einAus = buchung.value(FeldEinAus).toString();
    if (einAus != Einnahme && einAus != Ausgabe)
        return;
    const int zeile = ustZeile(buchung);
    const QVariant betrag = buchung.value(FeldBetrag);
    const QVariant mwst = buchung.value(FeldMwst);
    // Gross 119.00 with VAT 19.00 gives net 100.00. On row 1, or with a Null amount, net stays
    // zero, yet the VAT is still added below.
    const format::Decimal steuer = db::centAmount(mwst);
    // Row 1 carries tax alone: its bookings have no net amount of their own.
    const format::Decimal netto =
        zeile == 1 || betrag.isNull() ? format::Decimal() : db::centAmount(betrag) - steuer;
    UstZeilensumme& summe = summen[static_cast<std::size_t>(zeile)];
    if (einAus == Einnahme) {
        summe.nettoEinnahmen += netto;
        summe.umsatzsteuer += steuer;
    } else {
        summe.nettoAusgaben += netto;
        summe.vorsteuer += steuer;
    }
}

void addiereAuskunft(Auskunftssummen& summen, const Kontoarten& arten, std::optional<int> ort,
                     const Buchungszeile& buchung)
{
    const QString einAus = buchung.value(FeldEinAus).toString();
    if (einAus != Einnahme && einAus != Ausgabe)
        return;
    const int platz = buchung.value(FeldOrt).toInt();
    if (platz < 0 || platz >= static_cast<int>(summen.orte.size()))
        throw std::out_of_range("Kasse_Bank " + std::to_string(platz) + " ist kein Platz von 0 bis 6");
    // A missing or unknown account gets the empty kind and so passes the kind filters below like
    // an ordinary account.
    const QString art = kontoart(arten, buchung).value_or(QString());
    const format::Decimal betrag = db::centAmount(buchung.value(FeldBetrag));
    const bool einnahme = einAus == Einnahme;
    // The place's movement is added before the filters, so it counts for every kind of account and
    // for places other than `ort`. An expense of 50.00 at place 2 adds -50.00 to orte[2]; moved
    // below the returns, private withdrawals would be lost from the balance.
    summen.orte[static_cast<std::size_t>(platz)] += einnahme ? betrag : -betrag;
    if (ort && *ort != platz)
        return;
    if (art == QLatin1String("N") || art == QLatin1String("P"))
        return;
    (einnahme ? summen.umsatzsteuer : summen.vorsteuer) += db::centAmount(buchung.value(FeldMwst));
    // For an asset account the VAT has already been added above; only its amount is kept out of
    // income and expenses.
    if (art != QLatin1String("L"))
        (einnahme ? summen.einnahmen : summen.ausgaben) += betrag;
}

void addiereKonto(Kontensummen& summen, Kontoregel regel, const Kontoarten& arten,
                  const Buchungszeile& buchung)
{
    const auto art = kontoart(arten, buchung);
    const QVariant betragWert = buchung.value(FeldBetrag);
    // Returning before konto() is called keeps accounts that received nothing out of the map.
    if (!art || betragWert.isNull())
        return;
    const QString einAus = buchung.value(FeldEinAus).toString();
    const format::Decimal betrag = db::centAmount(betragWert);
    const format::Decimal mwst = db::centAmount(buchung.value(FeldMwst));
    // The first call for an account creates its entry with zero sums. The number can be
    // dereferenced because a kind was found above, which takes a valid account number.
    const auto konto = [&]() -> Kontosumme& { return summen.konten[*kontonummer(buchung)]; };
    // The first three rules form a chain: Ueberschuss drops "N" and goes on as Gewinn, which
    // diverts "L" and goes on as Kontostand. A neutral booking is thus skipped under Ueberschuss
    // but summed under Gewinn. The order of these cases is part of the logic.
    switch (regel) {
    case Kontoregel::Ueberschuss:
        if (*art == QLatin1String("N"))
            return;
        [[fallthrough]];
    case Kontoregel::Gewinn:
        if (*art == QLatin1String("L")) {
            // Only the VAT of asset purchases is kept; an asset booking with another direction
            // adds nothing under this rule.
            if (einAus == Ausgabe)
                summen.vorsteuerAnlagekauf += mwst;
            return;
        }
        [[fallthrough]];
    case Kontoregel::Kontostand: {
        Kontosumme& summe = konto();
        // betragImKonto settles the amount from kind and direction, so everything lands in the
        // income fields and the expense fields are not touched here.
        summe.einnahmen += betragImKonto(*art, einAus, betrag);
        summe.mwstEin += betragImKonto(*art, einAus, mwst);
        return;
    }
    case Kontoregel::Privat: {
        if (!art->isEmpty() && *art != QLatin1String("P"))
            return;
        // A booking with neither direction is ignored here and creates no entry, unlike
        // NachRichtung, which takes everything but "E" as an expense.
        if (einAus == Einnahme) {
            konto().einnahmen += betrag;
            konto().mwstEin += mwst;
        } else if (einAus == Ausgabe) {
            konto().ausgaben += betrag;
            konto().mwstAus += mwst;
        }
        return;
    }
    case Kontoregel::NachRichtung: {
        Kontosumme& summe = konto();
        if (einAus == Einnahme) {
            summe.einnahmen += betrag;
            summe.mwstEin += mwst;
        } else {
            summe.ausgaben += betrag;
            summe.mwstAus += mwst;
        }
        return;
    }
    }
}

void schreibeKontensummen(db::Database& firma, const Kontensummen& summen, const Kontensummen* vorjahr)
{
    // Clearing and writing belong to one transaction, so a failure between them cannot leave the
    // accounts at zero.
    db::Transaction transaktion(firma);
    // All accounts are cleared first, because the loops below reach only accounts with an entry;
    // the others would keep the sums of an earlier run. Without `vorjahr` the previous-year
    // columns keep their values.
    firma.execute(vorjahr
                      ? QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen = 0, Summe_Ausgaben = 0, "
                                       "Summe_MwstEin = 0, Summe_MwstAus = 0, Summe_Einnahmen_Vorjahr = 0, "
                                       "Summe_Ausgaben_Vorjahr = 0, Summe_MwstEin_Vorjahr = 0, "
                                       "Summe_MwstAus_Vorjahr = 0")
                      : QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen = 0, Summe_Ausgaben = 0, "
                                       "Summe_MwstEin = 0, Summe_MwstAus = 0"));
    // The sums stay Decimal until this point and become double only for storing. A number without
    // a row in the table updates nothing.
    for (const auto& [nummer, summe] : summen.konten)
        firma.execute(QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen = ?, Summe_MwstEin = ?, "
                                     "Summe_Ausgaben = ?, Summe_MwstAus = ? WHERE Kontonummer = ?"),
                      {summe.einnahmen.toDouble(), summe.mwstEin.toDouble(), summe.ausgaben.toDouble(),
                       summe.mwstAus.toDouble(), nummer});
    if (vorjahr)
        for (const auto& [nummer, summe] : vorjahr->konten)
            firma.execute(QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen_Vorjahr = ?, "
                                         "Summe_MwstEin_Vorjahr = ?, Summe_Ausgaben_Vorjahr = ?, "
                                         "Summe_MwstAus_Vorjahr = ? WHERE Kontonummer = ?"),
                          {summe.einnahmen.toDouble(), summe.mwstEin.toDouble(), summe.ausgaben.toDouble(),
                           summe.mwstAus.toDouble(), nummer});
    transaktion.commit();
}

} // namespace zv::kasse
