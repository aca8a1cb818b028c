#include "reports/charts/statistik_befehle.h"

#include "app/dialogs/JahrAusw.h"
#include "app/dialogs/MonatAusw2.h"
#include "app/state/firm_settings.h"
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/customers/LandAusw.h"
#include "platform/db/database/database.h"
#include "platform/runtime/numbered_error.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/charts/Artikeldiagramm.h"
#include "reports/charts/Diagrammfenster.h"
#include "reports/charts/diagramm.h"
#include "reports/charts/kunden_statistik.h"
#include "reports/charts/umsatz_statistik.h"

#include <QDate>
#include <QWidget>

namespace zv::charts
{

namespace
{

db::Database& firma()
{
    return *G().FirmenDB;
}

bool hatZeilen(const QString& tabelle)
{
    return firma().scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(tabelle)).isValid();
}

// The window shown modally after its load.
void zeige(Diagrammfenster& fenster)
{
    fenster.load();
    ui::execModal(fenster);
}

// A launcher: its body runs with its errors in the error box; the main window gets the focus back.
void registriere(const char* name, std::function<void(QWidget*)> befehl)
{
    registerWindow(
        QString::fromLatin1(name),
        [befehl = std::move(befehl)](QWidget* parent) {
            ui::runTrapped([&] { befehl(parent); });
            if (parent)
                parent->activateWindow();
        },
        WindowNeeds::Firm);
}

bool pruefeAdressen(Adressen adressen)
{
    if (hatZeilen(adressen == Adressen::Kunden ? QStringLiteral("Kunden_Tabelle")
                                               : QStringLiteral("Lieferanten_Tabelle")))
        return true;
    ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
    return false;
}

bool pruefeRechnungen()
{
    if (hatBezahlteRechnungen(firma()))
        return true;
    ui::information(QStringLiteral("Keine bezahlten Rechnungen gefunden"));
    return false;
}

void namenDiagramm(QWidget* parent, Namenliste liste)
{
    if (!pruefeAdressen(Adressen::Kunden))
        return;
    const bool gruppen = liste == Namenliste::Gruppen;
    const QStringList namen = leseNamenliste(firma(), liste);
    if (namen.isEmpty()) {
        ui::information(gruppen ? QStringLiteral("Noch kein Gruppenname eingegeben")
                                : QStringLiteral("Noch kein Stichwort eingegeben"));
        return;
    }
    Diagrammfenster fenster(
        {gruppen ? QStringLiteral("Statistik3") : QStringLiteral("Statistik4"), {}, 0, true, false},
        [liste, namen] {
            // The captions of the customer fields as the firm has them now.
            const Firmeneinstellungen geladen = ladeFirmeneinstellungen(firma(), {Firmenteil::Freifelder});
            if (!geladen.fehler.empty())
                throw NumberedError(geladen.fehler.front().fehler.number, geladen.fehler.front().fehler.text);
            const QString beschriftung = G().Freifelder_Kunden.at(liste == Namenliste::Gruppen ? 2 : 3);
            return std::optional<Diagrammdaten>(
                namenStatistik(firma(), liste, namen, beschriftung, runtime::heute()));
        },
        parent);
    zeige(fenster);
}

void laenderDiagramm(QWidget* parent, Adressen adressen)
{
    if (!pruefeAdressen(adressen))
        return;
    Diagrammfenster fenster(
        {QStringLiteral("Statistik7"), {}, 0, true, true},
        [adressen] {
            std::optional<Diagrammdaten> daten = laenderStatistik(firma(), adressen);
            if (!daten)
                ui::information(QStringLiteral("Keine Länder gefunden"));
            return daten;
        },
        parent);
    zeige(fenster);
}

void postleitzahlDiagramm(QWidget* parent, Adressen adressen)
{
    if (!pruefeAdressen(adressen))
        return;
    {
        LandAusw dialog(parent);
        ui::execModal(dialog);
    }
    const QString land = G().Auswahl_Land;
    Diagrammfenster fenster(
        {QStringLiteral("Statistik8"), {}, 11, true, true},
        [adressen, land] {
            return std::optional<Diagrammdaten>(postleitzahlStatistik(firma(), adressen, land));
        },
        parent);
    zeige(fenster);
}

void bundeslandDiagramm(QWidget* parent)
{
    if (!pruefeAdressen(Adressen::Kunden))
        return;
    Diagrammfenster fenster(
        {QStringLiteral("Statistik8"), {}, 17, true, true},
        [] { return std::optional<Diagrammdaten>(bundeslandStatistik(firma(), G().Bundeslaender)); }, parent);
    zeige(fenster);
}

// The year (and month) of the picker, when it ended with OK.
bool frageJahr(QWidget* parent, bool mitMonat)
{
    G().Dialog_Ergebnis = 0;
    if (mitMonat) {
        MonatAusw2 dialog(parent);
        ui::execModal(dialog);
    } else {
        JahrAusw dialog(parent);
        ui::execModal(dialog);
    }
    return G().Dialog_Ergebnis == 1;
}

enum class Umsatzart { Monate, Quartale, Tage };

void umsatzDiagramm(QWidget* parent, Umsatzart art)
{
    if (!pruefeRechnungen() || !frageJahr(parent, art == Umsatzart::Tage))
        return;
    const int jahr = G().Auswahl_Jahr;
    const int monat = G().Monat_Von;
    if (art == Umsatzart::Tage)
        setzeFebruar(G(), jahr);
    const std::array<QString, 13> monatsnamen = G().Monatsnamen;
    Diagrammfensterart fensterart;
    Diagrammberechnung berechnung;
    switch (art) {
    case Umsatzart::Monate:
        fensterart = {QStringLiteral("StatJahr"),
                      QStringLiteral("Aufteilung des Jahresumsatz nach den Monaten"), 12};
        berechnung = [jahr, monatsnamen] {
            return std::optional<Diagrammdaten>(jahresumsatz(firma(), jahr, monatsnamen));
        };
        break;
    case Umsatzart::Quartale:
        fensterart = {QStringLiteral("StatQuartal"),
                      QStringLiteral("Aufteilung des Jahresumsatz nach den Quartalen"), 4};
        berechnung = [jahr] { return std::optional<Diagrammdaten>(quartalsumsatz(firma(), jahr)); };
        break;
    case Umsatzart::Tage:
        fensterart = {QStringLiteral("StatMonat"),
                      QStringLiteral("Aufteilung des Monatumsatz nach den Tagen"), 0};
        berechnung = [jahr, monat, monatsnamen] {
            return std::optional<Diagrammdaten>(monatsumsatz(firma(), jahr, monat, monatsnamen));
        };
        break;
    }
    Diagrammfenster fenster(fensterart, berechnung, parent);
    zeige(fenster);
}

void artikelDiagramm(QWidget* parent, const char* name, const char* titel, Artikelwert wert,
                     Einteilung einteilung)
{
    if (!pruefeRechnungen() || !frageJahr(parent, false))
        return;
    Artikelauswahl auswahl;
    auswahl.wert = wert;
    auswahl.einteilung = einteilung;
    auswahl.jahr = G().Auswahl_Jahr;
    auswahl.formatMenge = G().Format_Menge;
    auswahl.monatsnamen = G().Monatsnamen;
    Artikeldiagramm fenster(
        {QString::fromLatin1(name), QString::fromUtf8(titel), einteilung == Einteilung::Quartale ? 4 : 12},
        firma(), auswahl, parent);
    fenster.load();
    ui::execModal(fenster);
}

} // namespace

void registriereStatistikbefehle()
{
    registriere("mnuStat1Gruppen", [](QWidget* p) { namenDiagramm(p, Namenliste::Gruppen); });
    registriere("mnuStat1Stichworte", [](QWidget* p) { namenDiagramm(p, Namenliste::Stichworte); });
    registriere("mnuStat1Land", [](QWidget* p) { laenderDiagramm(p, Adressen::Kunden); });
    registriere("mnuStat3Land", [](QWidget* p) { laenderDiagramm(p, Adressen::Lieferanten); });
    registriere("mnuStat1Plz", [](QWidget* p) { postleitzahlDiagramm(p, Adressen::Kunden); });
    registriere("mnuStat3Plz", [](QWidget* p) { postleitzahlDiagramm(p, Adressen::Lieferanten); });
    registriere("mnuStat1Bund", [](QWidget* p) { bundeslandDiagramm(p); });
    registriere("mnuStatJahr", [](QWidget* p) { umsatzDiagramm(p, Umsatzart::Monate); });
    registriere("mnuStatQuartal", [](QWidget* p) { umsatzDiagramm(p, Umsatzart::Quartale); });
    registriere("mnuStatMonat", [](QWidget* p) { umsatzDiagramm(p, Umsatzart::Tage); });
    registriere("mnuStat2Umsatz1", [](QWidget* p) {
        artikelDiagramm(p, "Stat1Art", "Netto-Umsatz eines Artikels nach den Quartalen eines Jahres",
                        Artikelwert::Umsatz, Einteilung::Quartale);
    });
    registriere("mnuStat2Umsatz2", [](QWidget* p) {
        artikelDiagramm(p, "Stat2Art", "Netto-Umsatz eines Artikels nach den Monaten eines Jahres",
                        Artikelwert::Umsatz, Einteilung::Monate);
    });
    registriere("mnuStatMenge1", [](QWidget* p) {
        artikelDiagramm(p, "Stat3Art", "Menge eines Artikels nach den Quartalen eines Jahres",
                        Artikelwert::Menge, Einteilung::Quartale);
    });
    registriere("mnuStat2Menge2", [](QWidget* p) {
        artikelDiagramm(p, "Stat4Art", "Menge eines Artikels nach den Monaten eines Jahres",
                        Artikelwert::Menge, Einteilung::Monate);
    });
}

} // namespace zv::charts
