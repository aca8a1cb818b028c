#include "bookkeeping/store/auswertungssummen.h"

#include "bookkeeping/store/buchungen_lesen.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "bookkeeping/store/konto_richtung.h"
#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"

#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace zv::kasse
{
namespace
{

const QString Einnahme = QStringLiteral("E");
const QString Ausgabe = QStringLiteral("A");

// The kind of the booking's account; null when the booking names no account of the chart.
const QString* kontoart(const Kontoarten& arten, const Summenbuchung& buchung)
{
    if (!buchung.konto)
        return nullptr;
    const auto art = arten.find(*buchung.konto);
    return art == arten.end() ? nullptr : &art->second;
}

// A stored direction: "E" and "A" as the shared texts (no new string per booking), any other text
// as read, Null as the empty text.
QString richtung(const unsigned char* gespeichert)
{
    if (!gespeichert)
        return {};
    const char* text = reinterpret_cast<const char*>(gespeichert);
    if (text[0] != '\0' && text[1] == '\0' && (text[0] == 'E' || text[0] == 'A'))
        return text[0] == 'E' ? Einnahme : Ausgabe;
    return QString::fromUtf8(text);
}

// A kind or direction compared as its one letter (all of them are one letter), without a string
// comparison for each booking.
bool ist(const QString& text, char16_t buchstabe)
{
    return text.size() == 1 && text.front() == buchstabe;
}

bool ist(const QString* text, char16_t buchstabe)
{
    return text && ist(*text, buchstabe);
}

// The direction of a booking set from its cell: the shared texts kept where they stand already.
void setzeRichtung(QString& einAus, const unsigned char* gespeichert)
{
    const char* text = reinterpret_cast<const char*>(gespeichert);
    if (text && text[0] != '\0' && text[1] == '\0' && (text[0] == 'E' || text[0] == 'A')) {
        const QString& geteilt = text[0] == 'E' ? Einnahme : Ausgabe;
        if (!einAus.isSharedWith(geteilt))
            einAus = geteilt;
        return;
    }
    einAus = richtung(gespeichert);
}

// The side (income or expense) a booking of direction "E" or "A" counts on in the statements of
// income and expenses, and its amounts there. An income or expense account keeps its side: a
// booking against its direction (a refund on a revenue account, a credit note on an expense
// account) lowers that side, through the rule the account totals use. A booking on any other
// account, or on none, counts on the side of its direction as it stands.
struct Block {
    Block(const QString* art, const QString& einAus)
        : art(art), einAus(einAus), gerichtet(ist(art, u'E') || ist(art, u'A')),
          einnahme(gerichtet ? ist(*art, u'E') : ist(einAus, u'E'))
    {
    }
    format::Decimal betrag(const format::Decimal& gebucht) const
    {
        return gerichtet ? betragImKonto(*art, einAus, gebucht) : gebucht;
    }

    const QString* art;
    const QString& einAus;
    bool gerichtet;
    bool einnahme;
};

int ustZeile(const Summenbuchung& buchung)
{
    if (!buchung.satz)
        return 0;
    const double wert = *buchung.satz;
    if (!(wert >= 0.0 && wert <= 9.0) || wert != static_cast<double>(static_cast<int>(wert)))
        throw std::out_of_range("Steuersatz " + std::to_string(wert) + " ist keine Zeile von 0 bis 9");
    return static_cast<int>(wert);
}

// The bookings of one year file that the choice selects, the columns the totals read.
int leseSummen(const db::Database& jahr, const Buchungsauswahl& auswahl,
               const std::function<void(const Summenbuchung&)>& zeile)
{
    const Buchungsbedingung bedingung = buchungsbedingung(Leseauswahl(auswahl));
    const QString sql =
        QStringLiteral(
            "SELECT Afa_Konto, Steuersatz, Betrag, Mwst, Ein_Aus, Kasse_Bank, Sort_Datum1, Buchungstext "
            "FROM EinAus_Tabelle") +
        bedingung.where;
    const db::AmountCells betraege;
    int gelesen = 0;
    Summenbuchung b;
    jahr.forEachRow(sql, bedingung.werte, [&](sqlite3_stmt* s) {
        // Each cell looked up once and read as a value (the column calls each look it up again).
        sqlite3_value* const konto = sqlite3_column_value(s, 0);
        sqlite3_value* const satz = sqlite3_column_value(s, 1);
        b.konto = sqlite3_value_type(konto) == SQLITE_NULL
                      ? std::nullopt
                      : std::optional<std::int32_t>(sqlite3_value_int(konto));
        b.satz = sqlite3_value_type(satz) == SQLITE_NULL ? std::nullopt
                                                         : std::optional<double>(sqlite3_value_double(satz));
        b.betrag = betraege.atOrNull(s, 2);
        b.mwst = betraege.atOrNull(s, 3);
        setzeRichtung(b.einAus, sqlite3_value_text(sqlite3_column_value(s, 4)));
        b.ort = sqlite3_value_int(sqlite3_column_value(s, 5));
        b.datum = sqlite3_value_int(sqlite3_column_value(s, 6));
        // The text only where a year-end booking may stand: no string for every other booking.
        if (b.datum % 10000 == 1231 && ist(b.einAus, u'A'))
            b.text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 7)),
                                       sqlite3_column_bytes(s, 7));
        else
            b.text.clear();
        ++gelesen;
        zeile(b);
    });
    return gelesen;
}

} // namespace

std::optional<int> datumszahl(const QString& datum)
{
    if (datum.isEmpty())
        return std::nullopt;
    return (datum.mid(6, 4) + datum.mid(3, 2) + datum.mid(0, 2)).toInt();
}

bool liestOffenesJahr(const Buchungsauswahl& auswahl, int kassenjahr)
{
    if (!auswahl.von || !auswahl.bis)
        return true;
    return *auswahl.von / 10000 == kassenjahr && *auswahl.bis / 10000 == kassenjahr;
}

int leseBuchungen(const Buchungsquelle& quelle, const Buchungsauswahl& auswahl, int kassenjahr,
                  const std::function<void(const Summenbuchung&)>& zeile)
{
    if (liestOffenesJahr(auswahl, kassenjahr)) {
        if (!quelle.offen || !quelle.offen->offen())
            throw std::runtime_error("Kein Kassenjahr geöffnet");
        return leseSummen(quelle.offen->datenbank(), auswahl, zeile);
    }
    int gelesen = 0;
    fuerJedesJahr(quelle.firmenPfad, quelle.offen, *auswahl.von / 10000, *auswahl.bis / 10000,
                  [&](const db::Database& jahr) { gelesen += leseSummen(jahr, auswahl, zeile); });
    return gelesen;
}

int leseJahresdatei(const Buchungsquelle& quelle, int jahr, const Buchungsauswahl& auswahl,
                    const std::function<void(const Summenbuchung&)>& zeile)
{
    Buchungsauswahl ohneZeitraum = auswahl;
    ohneZeitraum.von.reset();
    ohneZeitraum.bis.reset();
    int gelesen = 0;
    fuerJedesJahr(quelle.firmenPfad, quelle.offen, jahr, jahr,
                  [&](const db::Database& datei) { gelesen += leseSummen(datei, ohneZeitraum, zeile); });
    return gelesen;
}

Kontoarten ladeKontoarten(const db::Database& firma)
{
    Kontoarten arten;
    for (const db::Row& row : firma.query(QStringLiteral(
             "SELECT Kontonummer, EA_Konto FROM Konten_Tabelle WHERE Kontonummer IS NOT NULL")))
        arten.emplace(static_cast<std::int32_t>(row.value(0).toLongLong()), row.value(1).toString());
    return arten;
}

Abschreibungsanlagen ladeAbschreibungsanlagen(const db::Database& firma)
{
    Abschreibungsanlagen anlagen;
    for (const db::Row& row : firma.query(QStringLiteral(
             "SELECT Afa_Konto, Bezeichnung FROM Anlagen_Tabelle WHERE Afa_Konto IS NOT NULL")))
        anlagen.emplace(static_cast<std::int32_t>(row.value(0).toLongLong()), row.value(1).toString());
    return anlagen;
}

bool istAbschreibung(const Abschreibungsanlagen& anlagen, const Summenbuchung& buchung)
{
    return buchung.konto && buchung.datum % 10000 == 1231 && ist(buchung.einAus, u'A') &&
           anlagen.contains({*buchung.konto, buchung.text});
}

void addiereUst(Umsatzsteuersummen& summen, const Kontoarten& arten, const Summenbuchung& buchung)
{
    const auto art = kontoart(arten, buchung);
    if (art && (ist(*art, u'P') || ist(*art, u'N')))
        return;
    if (!ist(buchung.einAus, u'E') && !ist(buchung.einAus, u'A'))
        return;
    const Block block(art, buchung.einAus);
    const int zeile = ustZeile(buchung);
    const format::Decimal steuer = buchung.mwst.value_or(format::Decimal());
    // Row 1 carries tax alone on the expense side: the input VAT of a year-end share has no net
    // amount of its own. An income booking on row 1 keeps its net like on every other row.
    const bool nurSteuer = zeile == 1 && !block.einnahme;
    const format::Decimal netto = nurSteuer || !buchung.betrag ? format::Decimal() : *buchung.betrag - steuer;
    UstZeilensumme& summe = summen[static_cast<std::size_t>(zeile)];
    if (block.einnahme) {
        summe.nettoEinnahmen += block.betrag(netto);
        summe.umsatzsteuer += block.betrag(steuer);
    } else {
        summe.nettoAusgaben += block.betrag(netto);
        summe.vorsteuer += block.betrag(steuer);
    }
}

void addiereAuskunft(Auskunftssummen& summen, const Kontoarten& arten, std::optional<int> ort,
                     const Summenbuchung& buchung)
{
    const QString& einAus = buchung.einAus;
    if (!ist(einAus, u'E') && !ist(einAus, u'A'))
        return;
    const int platz = buchung.ort;
    if (platz < 0 || platz >= static_cast<int>(summen.orte.size()))
        throw std::out_of_range("Kasse_Bank " + std::to_string(platz) + " ist kein Platz von 0 bis 6");
    const QString* art = kontoart(arten, buchung);
    const format::Decimal betrag = buchung.betrag.value_or(format::Decimal());
    // The place moves by the booking's direction: that is money paid in or out.
    summen.orte[static_cast<std::size_t>(platz)] += ist(einAus, u'E') ? betrag : -betrag;
    if (ort && *ort != platz)
        return;
    if (ist(art, u'N') || ist(art, u'P'))
        return;
    const Block block(art, einAus);
    (block.einnahme ? summen.umsatzsteuer : summen.vorsteuer) +=
        block.betrag(buchung.mwst.value_or(format::Decimal()));
    if (!ist(art, u'L'))
        (block.einnahme ? summen.einnahmen : summen.ausgaben) += block.betrag(betrag);
}

void addiereKonto(Kontensummen& summen, Kontoregel regel, const Kontoarten& arten,
                  const Summenbuchung& buchung, const Abschreibungsanlagen* anlagen)
{
    const auto art = kontoart(arten, buchung);
    if (anlagen && buchung.betrag && (regel == Kontoregel::Gewinn || regel == Kontoregel::Ueberschuss) &&
        istAbschreibung(*anlagen, buchung)) {
        GebuchteAbschreibung& gebucht = summen.abschreibungen[{*buchung.konto, buchung.text}];
        gebucht.betrag += *buchung.betrag;
        gebucht.imAusgabenkonto = ist(art, u'A');
        if (!gebucht.imAusgabenkonto) {
            summen.abschreibungenAusserhalb += *buchung.betrag;
            return;
        }
    }
    if (!art || !buchung.betrag)
        return;
    const QString& einAus = buchung.einAus;
    const format::Decimal& betrag = *buchung.betrag;
    const format::Decimal mwst = buchung.mwst.value_or(format::Decimal());
    const auto konto = [&]() -> Kontosumme& { return summen.konten[*buchung.konto]; };
    switch (regel) {
    case Kontoregel::Ueberschuss:
        if (ist(*art, u'N'))
            return;
        [[fallthrough]];
    case Kontoregel::Gewinn:
        if (ist(*art, u'L')) {
            if (ist(einAus, u'A'))
                summen.vorsteuerAnlagekauf += mwst;
            return;
        }
        [[fallthrough]];
    case Kontoregel::Kontostand: {
        Kontosumme& summe = konto();
        summe.einnahmen += betragImKonto(*art, einAus, betrag);
        summe.mwstEin += betragImKonto(*art, einAus, mwst);
        return;
    }
    case Kontoregel::Privat: {
        if (!art->isEmpty() && !ist(*art, u'P'))
            return;
        if (ist(einAus, u'E')) {
            konto().einnahmen += betrag;
            konto().mwstEin += mwst;
        } else if (ist(einAus, u'A')) {
            konto().ausgaben += betrag;
            konto().mwstAus += mwst;
        }
        return;
    }
    case Kontoregel::NachRichtung: {
        Kontosumme& summe = konto();
        if (ist(einAus, u'E')) {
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

void vermerkeAbschreibungAndernorts(Kontensummen& summen, const Abschreibungsanlagen& anlagen, int ort,
                                    const Summenbuchung& buchung)
{
    if (buchung.ort != ort && buchung.betrag && istAbschreibung(anlagen, buchung))
        summen.abschreibungen.try_emplace({*buchung.konto, buchung.text});
}

void schreibeKontensummen(db::Database& firma, const Kontensummen& summen, const Kontensummen* vorjahr)
{
    db::Transaction transaktion(firma);
    firma.execute(vorjahr
                      ? QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen = 0, Summe_Ausgaben = 0, "
                                       "Summe_MwstEin = 0, Summe_MwstAus = 0, Summe_Einnahmen_Vorjahr = 0, "
                                       "Summe_Ausgaben_Vorjahr = 0, Summe_MwstEin_Vorjahr = 0, "
                                       "Summe_MwstAus_Vorjahr = 0")
                      : QStringLiteral("UPDATE Konten_Tabelle SET Summe_Einnahmen = 0, Summe_Ausgaben = 0, "
                                       "Summe_MwstEin = 0, Summe_MwstAus = 0"));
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
