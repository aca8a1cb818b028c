#include "reports/bookkeeping/auswertungsbefehle.h"

#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/auswertungssummen.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/bookkeeping/VSAuskunft.h"
#include "reports/bookkeeping/VSBericht.h"
#include "reports/bookkeeping/VSGewinn.h"
#include "reports/bookkeeping/VSProzent.h"
#include "reports/bookkeeping/VSSumme.h"
#include "reports/bookkeeping/VSUst.h"
#include "reports/bookkeeping/kassen_kontext.h"

#include <memory>

namespace zv
{
namespace
{

using kasse::Kassenbuchlage;
using kasse::Nachher;

void meldung(const char* text)
{
    ui::showMessage({.text = QString::fromUtf8(text), .icon = ui::MessageIcon::Information});
}

bool kontenVorhanden(const db::Database& firma, const char* sonst)
{
    if (firma.scalar(QStringLiteral("SELECT 1 FROM Konten_Tabelle LIMIT 1")).isValid())
        return true;
    meldung(sonst);
    return false;
}

bool buchungenVorhanden(const kasse::Kassenbuchjahr& jahr)
{
    if (jahr.anzahlBuchungen() > 0)
        return true;
    meldung("Noch kein Datensatz eingegeben");
    return false;
}

// The dialog's answer handed over as the reports read it, and the bookings it chooses.
kasse::Buchungsauswahl uebernimm(const kasse::Auswahlergebnis& wahl)
{
    GlobalState& g = G();
    g.Datum_Von = wahl.datumVon;
    g.Datum_Bis = wahl.datumBis;
    g.Auswahl_Kasse_Bank = wahl.kasseBank;
    g.Mit_Privatkonten = wahl.mitPrivatkonten;
    kasse::Buchungsauswahl auswahl{
        kasse::datumszahl(wahl.datumVon), kasse::datumszahl(wahl.datumBis), std::nullopt, {}};
    if (wahl.kasseBank != kasse::kAlleKassen)
        auswahl.kasseBank = wahl.kasseBank;
    return auswahl;
}

// The whole open year of one place (DatumAusw6), handed over as the year's first and last day.
std::optional<kasse::Buchungsauswahl> ganzesJahr(const Kassenbuchlage& lage)
{
    G().Dialog_Ergebnis = 0;
    kasse::Auswahlanfrage anfrage = kasse::auswahlanfrage(kasse::Auswahldialog::DatumAusw6);
    anfrage.kassenjahr = lage.jahr.jahr();
    const auto wahl = kasse::waehleZeitraum(anfrage, lage.fenster);
    if (!wahl)
        return std::nullopt;
    kasse::Auswahlergebnis jahr = *wahl;
    const QString j = QString::number(lage.jahr.jahr());
    jahr.datumVon = QStringLiteral("01.01.") + j;
    jahr.datumBis = QStringLiteral("31.12.") + j;
    jahr.mitPrivatkonten = false;
    return uebernimm(jahr);
}

std::optional<kasse::Buchungsauswahl> zeitraum(const Kassenbuchlage& lage, bool mitPrivatkontenFeld = false)
{
    G().Dialog_Ergebnis = mitPrivatkontenFeld ? 2 : 0;
    kasse::Auswahlanfrage anfrage =
        kasse::auswahlanfrage(kasse::Auswahldialog::DatumAusw2, mitPrivatkontenFeld);
    anfrage.kassenjahr = lage.jahr.jahr();
    const auto wahl = kasse::waehleZeitraum(anfrage, lage.fenster);
    if (!wahl)
        return std::nullopt;
    return uebernimm(*wahl);
}

// The bookings of the choice read once. False (after "Keine Datensätze gefunden") when the open
// year alone was read and held none of them; a walk across years shows zeros instead.
bool lies(const Kassenbuchlage& lage, const kasse::Buchungsauswahl& auswahl,
          const std::function<void(const kasse::Summenbuchung&)>& zeile)
{
    const int gelesen =
        kasse::leseBuchungen({lage.jahr.firmenPfad(), &lage.jahr}, auswahl, lage.jahr.jahr(), zeile);
    if (gelesen == 0 && kasse::liestOffenesJahr(auswahl, lage.jahr.jahr())) {
        meldung("Keine Datensätze gefunden");
        return false;
    }
    return true;
}

// The profit statement of one place: an asset whose year-end depreciation was booked at another
// place is booked, so the statement shows no depreciation for it (that place's statement does).
void liesAbschreibungenAndererOrte(const Kassenbuchlage& lage, const kasse::Buchungsauswahl& auswahl,
                                   const kasse::Abschreibungsanlagen& anlagen, kasse::Kontensummen& summen)
{
    if (!auswahl.kasseBank)
        return;
    const int jahresende = lage.jahr.jahr() * 10000 + 1231;
    kasse::leseBuchungen({lage.jahr.firmenPfad(), &lage.jahr},
                         {jahresende, jahresende, std::nullopt, QStringLiteral("A")}, lage.jahr.jahr(),
                         [&](const kasse::Summenbuchung& b) {
                             kasse::vermerkeAbschreibungAndernorts(summen, anlagen, *auswahl.kasseBank, b);
                         });
}

// The account sums of the choice by the rule, with the year-end depreciation of the assets told
// apart when asked (for the profit statement of one place also the assets booked at another
// place); nothing when nothing was found.
std::optional<kasse::Kontensummen> kontensummen(const Kassenbuchlage& lage,
                                                const kasse::Buchungsauswahl& auswahl,
                                                kasse::Kontoregel regel, bool abschreibungen = false)
{
    kasse::Kontensummen summen;
    const kasse::Kontoarten arten = kasse::ladeKontoarten(lage.firmenDB);
    const std::optional<kasse::Abschreibungsanlagen> anlagen =
        abschreibungen ? std::optional(kasse::ladeAbschreibungsanlagen(lage.firmenDB)) : std::nullopt;
    if (!lies(lage, auswahl, [&](const kasse::Summenbuchung& b) {
            kasse::addiereKonto(summen, regel, arten, b, anlagen ? &*anlagen : nullptr);
        }))
        return std::nullopt;
    if (anlagen && regel == kasse::Kontoregel::Gewinn)
        liesAbschreibungenAndererOrte(lage, auswahl, *anlagen, summen);
    return summen;
}

void zeige(ReportWindow& bericht)
{
    bericht.load();
    ui::execModal(bericht);
}

ReportContext kontext(const Kassenbuchlage& lage)
{
    return kassenKontext(lage.firmenDB, &lage.jahr);
}

Nachher umsatzsteuer(Kassenbuchlage& lage)
{
    if (!buchungenVorhanden(lage.jahr))
        return Nachher::Nichts;
    const auto auswahl = zeitraum(lage);
    if (!auswahl)
        return Nachher::Nichts;
    kasse::Umsatzsteuersummen summen;
    const kasse::Kontoarten arten = kasse::ladeKontoarten(lage.firmenDB);
    if (!lies(lage, *auswahl, [&](const kasse::Summenbuchung& b) { kasse::addiereUst(summen, arten, b); }))
        return Nachher::Nichts;
    VSUst bericht(G().Steuersaetze, summen, kontext(lage), lage.fenster);
    zeige(bericht);
    return Nachher::Nichts;
}

Nachher ueberschuss(Kassenbuchlage& lage)
{
    if (!kontenVorhanden(lage.firmenDB, "Noch keine Sachkonten eingegeben") || !buchungenVorhanden(lage.jahr))
        return Nachher::Nichts;
    const auto auswahl = zeitraum(lage, true);
    if (!auswahl)
        return Nachher::Nichts;
    const bool privat = G().Mit_Privatkonten;
    const auto summen = privat ? kontensummen(lage, *auswahl, kasse::Kontoregel::Privat)
                               : kontensummen(lage, *auswahl, kasse::Kontoregel::Ueberschuss, true);
    if (!summen)
        return Nachher::Nichts;
    kasse::schreibeKontensummen(lage.firmenDB, *summen);
    if (privat) {
        VSBericht2 bericht(lage.firmenDB, kontext(lage), lage.fenster);
        zeige(bericht);
    } else {
        VSBericht bericht(lage.firmenDB, summen->vorsteuerAnlagekauf, summen->abschreibungenAusserhalb,
                          kontext(lage), lage.fenster);
        zeige(bericht);
    }
    return Nachher::Nichts;
}

// The profit statement and the two share reports: the open year of one place, summed per account.
enum class Jahresbericht { Gewinn, Privatanteile, NichtAbziehbar };

Nachher jahresbericht(Kassenbuchlage& lage, Jahresbericht art)
{
    const auto auswahl = ganzesJahr(lage);
    if (!auswahl || !kontenVorhanden(lage.firmenDB, "Noch keine Sachkonten eingegeben") ||
        !buchungenVorhanden(lage.jahr))
        return Nachher::Nichts;
    const auto summen = kontensummen(lage, *auswahl, kasse::Kontoregel::Gewinn, art == Jahresbericht::Gewinn);
    if (!summen)
        return Nachher::Nichts;
    kasse::schreibeKontensummen(lage.firmenDB, *summen);
    if (art == Jahresbericht::Gewinn) {
        VSGewinn bericht(lage.firmenDB, summen->vorsteuerAnlagekauf, summen->abschreibungen, kontext(lage),
                         lage.fenster);
        zeige(bericht);
    } else {
        VSProzent bericht(art == Jahresbericht::Privatanteile ? VSProzent::Anteil::Privat
                                                              : VSProzent::Anteil::NichtAbziehbar,
                          lage.firmenDB, kontext(lage), lage.fenster);
        zeige(bericht);
    }
    return Nachher::Nichts;
}

// The five account sums: income and expense accounts (VSSumme1), private, asset and neutral
// accounts (VSSumme2), each with its mode.
struct Summenbefehl {
    const char* name;
    const char* keineKonten;
    kasse::Kontoregel regel;
    bool summe2;
    int modus;
};

Nachher kontenSumme(Kassenbuchlage& lage, const Summenbefehl& befehl)
{
    if (!kontenVorhanden(lage.firmenDB, befehl.keineKonten) || !buchungenVorhanden(lage.jahr))
        return Nachher::Nichts;
    const auto auswahl = zeitraum(lage);
    if (!auswahl)
        return Nachher::Nichts;
    const auto summen = kontensummen(lage, *auswahl, befehl.regel);
    if (!summen)
        return Nachher::Nichts;
    kasse::schreibeKontensummen(lage.firmenDB, *summen);
    G().Dialog_Ergebnis = befehl.modus;
    std::unique_ptr<ReportWindow> bericht;
    if (befehl.summe2)
        bericht = std::make_unique<VSSumme2>(lage.firmenDB, G().Steuersaetze, kontext(lage), lage.fenster);
    else
        bericht = std::make_unique<VSSumme1>(lage.firmenDB, G().Steuersaetze, kontext(lage), lage.fenster);
    zeige(*bericht);
    return Nachher::Nichts;
}

// The comparison of the open year's income or expense accounts with the year before: every
// booking of each year's file, whatever its date and place, counted in its account as the sums of
// the accounts count it (a booking against its account's direction lowers the account). An open
// year without a booking of the direction has nothing to compare.
Nachher vorjahresvergleich(Kassenbuchlage& lage, const QString& richtung)
{
    if (!kontenVorhanden(lage.firmenDB, "Noch keine Konten eingegeben") || !buchungenVorhanden(lage.jahr))
        return Nachher::Nichts;
    const int jahr = lage.jahr.jahr();
    const kasse::Buchungsquelle quelle{lage.jahr.firmenPfad(), &lage.jahr};
    const kasse::Kontoarten arten = kasse::ladeKontoarten(lage.firmenDB);
    // Returns how many bookings of the direction the year's file holds.
    const auto summiere = [&](int jahrNr, kasse::Kontensummen& summen) {
        int derRichtung = 0;
        kasse::leseJahresdatei(quelle, jahrNr, kasse::Buchungsauswahl{}, [&](const kasse::Summenbuchung& b) {
            if (b.einAus == richtung)
                ++derRichtung;
            kasse::addiereKonto(summen, kasse::Kontoregel::Kontostand, arten, b);
        });
        return derRichtung;
    };
    kasse::Kontensummen diesesJahr;
    if (summiere(jahr, diesesJahr) == 0) {
        meldung("Keine Datensätze gefunden");
        return Nachher::Nichts;
    }
    kasse::Kontensummen vorjahr;
    summiere(jahr - 1, vorjahr);
    kasse::schreibeKontensummen(lage.firmenDB, diesesJahr, &vorjahr);
    G().Dialog_Ergebnis = richtung == QLatin1String("E") ? 1 : 2;
    VSSumme_V1 bericht(lage.firmenDB, kontext(lage), lage.fenster);
    zeige(bericht);
    return Nachher::Nichts;
}

Nachher schnellauskunft(Kassenbuchlage& lage)
{
    if (!buchungenVorhanden(lage.jahr) || !zeitraum(lage))
        return Nachher::Nichts;
    VSAuskunft bericht(lage.firmenDB, {lage.jahr.firmenPfad(), &lage.jahr}, kontext(lage), lage.fenster);
    zeige(bericht);
    return Nachher::Nichts;
}

} // namespace

void registriereAuswertungen()
{
    kasse::registriereKassenbefehl(QStringLiteral("mnuDateiAuskunft"), schnellauskunft,
                                   kasse::Kassenbedarf::Jahr);
    const auto firma = kasse::Kassenbedarf::Firma;
    kasse::registriereKassenbefehl(QStringLiteral("mnuStatList3"), umsatzsteuer, firma);
    kasse::registriereKassenbefehl(QStringLiteral("mnuStatList4"), ueberschuss, firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatGewinn"),
        [](Kassenbuchlage& lage) { return jahresbericht(lage, Jahresbericht::Gewinn); }, firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatPrivat"),
        [](Kassenbuchlage& lage) { return jahresbericht(lage, Jahresbericht::Privatanteile); }, firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatNichtAb"),
        [](Kassenbuchlage& lage) { return jahresbericht(lage, Jahresbericht::NichtAbziehbar); }, firma);
    static const Summenbefehl summen[] = {
        {"mnuStatSummeEin", "Noch keine Konten eingegeben", kasse::Kontoregel::Kontostand, false, 1},
        {"mnuStatSummeAus", "Noch keine Konten eingegeben", kasse::Kontoregel::Kontostand, false, 2},
        {"mnuStatSummePrivat", "Noch keine Konten eingegeben", kasse::Kontoregel::NachRichtung, true, 1},
        {"mnuStatSummeAnl", "Noch keine Konten eingegeben", kasse::Kontoregel::NachRichtung, true, 2},
        {"mnuStatSummeNeutral", "Noch keine Sachkonten eingegeben", kasse::Kontoregel::NachRichtung, true, 3},
    };
    for (const Summenbefehl& befehl : summen)
        kasse::registriereKassenbefehl(
            QString::fromLatin1(befehl.name),
            [&befehl](Kassenbuchlage& lage) { return kontenSumme(lage, befehl); }, firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatVorjahrEinnahmen"),
        [](Kassenbuchlage& lage) { return vorjahresvergleich(lage, QStringLiteral("E")); }, firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatVorjahrAusgaben"),
        [](Kassenbuchlage& lage) { return vorjahresvergleich(lage, QStringLiteral("A")); }, firma);
}

} // namespace zv
