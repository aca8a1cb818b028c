#include "reports/lists/list_reports_registration.h"

#include "app/dialogs/DatumAusw.h"
#include "app/dialogs/MonatAusw.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/articles/ArtikelAusw2.h"
#include "masterdata/employees/provision_daten.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/lists/ListWindow.h"
#include "reports/lists/listen.h"

namespace zv
{

namespace
{

using listen::ListenBericht;

// A data check of a command: a query that finds a row, and the message when it finds none.
struct Pruefung {
    const char* sql;
    const char* meldung;
};

const Pruefung kArtikel{"SELECT 1 FROM Artikel_Tabelle LIMIT 1", "Keine Artikel gefunden"};
const Pruefung kRechnungen{"SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 LIMIT 1",
                           "Keine Rechnungen gefunden"};
const Pruefung kOffeneRechnungen{
    "SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 LIMIT 1",
    "Keine offenen Rechnungen gefunden"};
const Pruefung kAngebote{"SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 1 LIMIT 1",
                         "Keine Angebote gefunden"};
const Pruefung kKunden{"SELECT 1 FROM Kunden_Tabelle LIMIT 1", "Kein Kunde gefunden"};
const Pruefung kLieferanten{"SELECT 1 FROM Lieferanten_Tabelle LIMIT 1", "Kein Lieferant gefunden"};

// Runs the checks in order; the first that finds nothing tells its message and stops the command.
bool bestanden(const std::vector<Pruefung>& pruefungen)
{
    for (const Pruefung& p : pruefungen) {
        if (!firmenDatenbank().scalar(QString::fromUtf8(p.sql)).isValid()) {
            ui::information(QString::fromUtf8(p.meldung));
            return false;
        }
    }
    return true;
}

enum class Dialog { Keiner, Datum, Monate };

// Asks the period or the month range; true when the dialog ended with OK.
bool frage(Dialog dialog, QWidget* parent)
{
    if (dialog == Dialog::Keiner)
        return true;
    G().Dialog_Ergebnis = 0;
    if (dialog == Dialog::Datum) {
        DatumAusw fenster(parent);
        ui::execModal(fenster);
    } else {
        MonatAusw fenster(parent);
        ui::execModal(fenster);
    }
    return G().Dialog_Ergebnis == 1;
}

listen::Zeitraum zeitraum()
{
    return {G().Datum_Von, G().Datum_Bis};
}

listen::Monate monate()
{
    const GlobalState& g = G();
    QStringList namen;
    for (const QString& name : g.Monatsnamen)
        namen << name;
    return {g.Monat_Von, g.Monat_Bis, g.Auswahl_Jahr, namen};
}

listen::Formate formate()
{
    const GlobalState& g = G();
    return {g.Format_Menge, g.Format_Preis, g.Fakturierungsart};
}

// Shows the list window of the name modally; it computes its list while it loads.
void zeige(const QString& fenstername, ListWindow::Rechnung rechnung, QWidget* parent)
{
    ReportContext kontext;
    kontext.Datum_Von = G().Datum_Von;
    kontext.Datum_Bis = G().Datum_Bis;
    kontext.Fehler_Anzeigen = [](const std::exception& fehler) { Fehler_Anzeigen(fehler); };
    ListWindow fenster(fenstername, std::move(rechnung), kontext, parent);
    fenster.load();
    ui::execModal(fenster);
}

// A list command of the shared pattern: its checks, its dialog, then its window.
struct Listenbefehl {
    const char* menuepunkt;
    std::vector<Pruefung> pruefungen;
    Dialog dialog;
    const char* fenster;
    // Computes the list from the hand-over values as they stand when the window opens.
    std::function<ListenBericht(const db::Database&)> rechnung;
};

void registriere(const Listenbefehl& befehl)
{
    registerWindow(
        QString::fromUtf8(befehl.menuepunkt),
        [pruefungen = befehl.pruefungen, dialog = befehl.dialog, fenster = QString::fromUtf8(befehl.fenster),
         rechnung = befehl.rechnung](QWidget* parent) {
            ui::runTrapped([&] {
                if (!bestanden(pruefungen))
                    return;
                if (!frage(dialog, parent))
                    return;
                zeige(
                    fenster, [rechnung] { return rechnung(firmenDatenbank()); }, parent);
            });
        },
        WindowNeeds::Firm);
}

// "Vendräke des aktuellen Kunden": the customer the main window shows, its orders/invoices, the period.
void vendraekeDesAktuellenKunden(QWidget* parent)
{
    const std::optional<QString> kunde = listenkunde();
    if (!kunde) {
        ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    if (!firmenDatenbank()
             .scalar(QStringLiteral(
                         "SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Kundennummer = ? LIMIT 1"),
                     {*kunde})
             .isValid()) {
        ui::information(QStringLiteral("Keine Rechnungen gefunden"));
        return;
    }
    if (!frage(Dialog::Datum, parent))
        return;
    zeige(
        QStringLiteral("VSVendrak5"),
        [nummer = *kunde] {
            return listen::vendraekeDesKunden(firmenDatenbank(), nummer, zeitraum(), formate());
        },
        parent);
}

// "Kunden eines Artikels": the article picker, the period, then the list.
void kundenEinesArtikels(QWidget* parent)
{
    G().Auswahl_Artikel.clear();
    {
        ArtikelAusw2 picker(parent);
        ui::execModal(picker);
    }
    const QString artikel = G().Auswahl_Artikel;
    if (artikel.isEmpty())
        return;
    if (!frage(Dialog::Datum, parent))
        return;
    zeige(
        QStringLiteral("VSVendrak7"),
        [artikel] { return listen::kundenDesArtikels(firmenDatenbank(), artikel, zeitraum(), formate()); },
        parent);
}

// "Provision Mitarbeiter": the employee and period, the employee's settings, then the report.
void provisionMitarbeiter(QWidget* parent)
{
    if (!hasWindow(QStringLiteral("VerkAusw")) || !hasWindow(QStringLiteral("VSProvision1"))) {
        ui::information(QStringLiteral("Die Provisionsabrechnung ist noch nicht verfügbar."));
        return;
    }
    G().Dialog_Ergebnis = 0;
    openWindow(QStringLiteral("VerkAusw"), parent);
    if (G().Dialog_Ergebnis == 0)
        return;
    const provision::Auswahl auswahl{G().Auswahl_Mitarbeiter, G().Datum_Von, G().Datum_Bis};
    if (const std::optional<QString> fehlt =
            provision::fehlendeEinstellung(firmenDatenbank(), auswahl.guid)) {
        ui::showMessage({.text = *fehlt});
        return;
    }
    if (!provision::hatRechnungen(firmenDatenbank(), auswahl)) {
        ui::information(QStringLiteral("Keine (bezahlten) Rechnungen für diesen Mitarbeiter gefunden"));
        return;
    }
    openWindow(QStringLiteral("VSProvision1"), parent);
}

void registriereBesondere(const char* menuepunkt, void (*befehl)(QWidget*))
{
    registerWindow(
        QString::fromUtf8(menuepunkt), [befehl](QWidget* parent) { ui::runTrapped([&] { befehl(parent); }); },
        WindowNeeds::Firm);
}

} // namespace

void registerListReports()
{
    using namespace listen;
    using D = Dialog;
    const std::vector<Listenbefehl> befehle = {
        {"mnuListArt1",
         {kArtikel, kRechnungen},
         D::Monate,
         "VSArt1",
         [](const db::Database& db) { return artikelbewegung(db, monate(), formate()); }},
        {"mnuListArt3",
         {kArtikel, kRechnungen},
         D::Monate,
         "VSArt3",
         [](const db::Database& db) { return artikelUmsatz(db, monate(), formate()); }},
        {"mnuListArt7",
         {kArtikel, kRechnungen},
         D::Monate,
         "VSArt7",
         [](const db::Database& db) { return artikelgruppenUmsatz(db, monate(), formate()); }},
        {"mnuListArt4",
         {kArtikel},
         D::Keiner,
         "VSArt4",
         [](const db::Database& db) { return artikelLieferanten(db, 1); }},
        {"mnuListArt5",
         {kArtikel},
         D::Keiner,
         "VSArt5",
         [](const db::Database& db) { return artikelLieferanten(db, 2); }},
        {"mnuListArt6",
         {kArtikel},
         D::Keiner,
         "VSArt6",
         [](const db::Database& db) { return artikelBestand(db, formate()); }},
        {"mnuListKunde1",
         {kKunden},
         D::Keiner,
         "VSKunde1",
         [](const db::Database& db) { return adressliste(db, Adressliste::KundenAdressen); }},
        {"mnuListKunde2",
         {kKunden},
         D::Keiner,
         "VSKunde2",
         [](const db::Database& db) { return adressliste(db, Adressliste::KundenTelefon); }},
        {"mnuListLiefer1",
         {kLieferanten},
         D::Keiner,
         "VSLiefer1",
         [](const db::Database& db) { return adressliste(db, Adressliste::LieferantenAdressen); }},
        {"mnuListLiefer2",
         {kLieferanten},
         D::Keiner,
         "VSLiefer2",
         [](const db::Database& db) { return adressliste(db, Adressliste::LieferantenTelefon); }},
        {"mnuListVendrak3",
         {kRechnungen},
         D::Datum,
         "VSVendrak3",
         [](const db::Database& db) { return vendraekeVonBis(db, zeitraum()); }},
        {"mnuListVendrak4",
         {kRechnungen},
         D::Datum,
         "VSVendrak4",
         [](const db::Database& db) { return vendraekeMitMwst(db, zeitraum()); }},
        {"mnuListVendrakMwstDetail",
         {kRechnungen},
         D::Datum,
         "VSVendrak4a",
         [](const db::Database& db) { return vendraekeMitMwstDetail(db, zeitraum()); }},
        {"mnuListVendrak1",
         {kOffeneRechnungen},
         D::Keiner,
         "VSVendrak1",
         [](const db::Database& db) { return offeneNachArtikel(db); }},
        {"mnuListVendak2",
         {kOffeneRechnungen},
         D::Keiner,
         "VSVendrak2",
         [](const db::Database& db) { return offeneNachKunden(db); }},
        {"mnuListVendrak6",
         {kRechnungen},
         D::Datum,
         "VSVendrak6",
         [](const db::Database& db) { return kundenumsaetze(db, zeitraum()); }},
        {"mnuListAng1",
         {kAngebote},
         D::Datum,
         "VSAng1",
         [](const db::Database& db) { return angeboteVonBis(db, zeitraum()); }},
    };
    for (const Listenbefehl& befehl : befehle)
        registriere(befehl);
    registriereBesondere("mnuListVendrak5", &vendraekeDesAktuellenKunden);
    registriereBesondere("mnuListKunden", &kundenEinesArtikels);
    registriereBesondere("mnuListProvision1", &provisionMitarbeiter);
}

} // namespace zv
