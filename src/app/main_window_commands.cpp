// The main window's commands: dispatch of the menu, the toolbar and the keys, and the commands
// with logic of their own around the windows of other folders.
#include "app/dialogs/Copyright.h"
#include "app/KundenInp.h"
#include "app/dialogs/Tastatur.h"
#include "app/prints/address_label.h"
#include "app/state/customer_panel_hook.h"
#include "app/firm_database_commands.h"
#include "app/state/firm_session.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/dialogs/frmKalender.h"
#include "app/state/global_state.h"
#include "app/main_menu.h"
#include "app/main_toolbar.h"
#include "app/state/migration_hooks.h"
#include "app/state/system_services.h"
#include "app/state/value_text.h"
#include "app/state/window_registry.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

namespace zv
{
namespace
{

// Name of the layout designer's help in the program folder.
constexpr const char* Designer_Hilfe = "Designer.pdf";

// What a command needs and what runs it, from the menu or the toolbar.
struct Befehlsangaben {
    bool db = false;
    QString fenster;
    bool waehlbar = true; // false: switched off in the design
};

std::optional<Befehlsangaben> Angaben(const QString& name)
{
    if (const Menuepunkt* punkt = findeMenuepunkt(name))
        return Befehlsangaben{punkt->db, punkt->fenster, punkt->art != Menueart::Abgeschaltet};
    if (const Werkzeugknopf* knopf = findeWerkzeugknopf(name))
        return Befehlsangaben{knopf->db, knopf->fenster};
    return std::nullopt;
}

// Runs a registered window; errors of a window that only opens are not the menu's business.
void Oeffne_Ohne_Fehler(const QString& fenster, QWidget* parent)
{
    try {
        openWindow(fenster, parent);
    } catch (...) {
    }
}

bool Ist_Leistenbefehl(const QString& name)
{
    for (const Menuepunkt& punkt : Hauptmenue()) {
        if (punkt.name == name)
            return true;
    }
    return findeWerkzeugknopf(name) != nullptr;
}

} // namespace

void KundenInp::baueBefehle()
{
    const auto trapped = [this](const char* fenster) {
        return [this, fenster] { ui::runTrapped([&] { openWindow(QString::fromLatin1(fenster), this); }); };
    };
    eigeneBefehle_ = {
        {"mnuDateiLoad", [this] { datenbankLaden(); }},
        {"mnuDateiCreate", [this] { datenbankErstellen(); }},
        {"mnuDateiNeuJahr", [this] { neuesJahr(); }},
        {"mnuDateiCompact", [this] { Komprimieren(); }},
        {"mnuDateiEnd", [this] { close(); }},
        {"EndKey", [this] { close(); }},
        {"mnuWorkBriefe1", [this] { Briefe(); }},
        {"mnuWorkWordpad", [this] { Texteditor(); }},
        {"mnuWorkEtk", [this] { Druckauswahl(QStringLiteral("mnuWorkEtk")); }},
        {"mnuWorkListen", [this] { Druckauswahl(QStringLiteral("mnuWorkListen")); }},
        {"mnuListVendrak5", [this] { Kundenliste(); }},
        {"EtikettKey", [this] { Print_Adressetikett(this, Kunden_Recordset()); }},
        {"mnuWorkGut",
         [this] {
             G().Aufrufmodus = 0;
             Oeffne_Ohne_Fehler(QStringLiteral("mnuWorkGut"), this);
         }},
        {"mnuVendrakBestell", [this] { Bestellung(false); }},
        {"BestellKey", [this] { Bestellung(false); }},
        {"mnuVendrakSammelNeu", [this] { Bestellung(true); }},
        {"mnuKundeKontaktInp", [this] { Kontakte(); }},
        {"KontaktKey", [this] { Kontakte(); }},
        {"mnuKasse", trapped("mnuKasse")},
        {"mnuStammMailText", trapped("mnuStammMailText")},
        {"mnuSonstAktiv", [this] { aktiveDatei(); }},
        {"mnuSonstDel", [this] { pfadLoeschen(); }},
        {"mnuSonstKal", [this] { Kalender(); }},
        {"DatumKey", [this] { Kalender(); }},
        {"mnuSonstHand", [this] { ReadHandbuch(); }},
        {"mnuSonstDesigner", [] { oeffneProgrammdokument(QString::fromLatin1(Designer_Hilfe)); }},
        {"mnuSonstCopyright",
         [this] {
             Copyright fenster(this);
             ui::execModal(fenster);
         }},
        {"mnuSonstTastatur",
         [this] {
             Tastatur fenster(this);
             ui::execModal(fenster);
         }},
        {"BreakKey",
         [this] {
             if (!Kundenprozedur(QStringLiteral("sucheBeenden")))
                 suchmodusAnzeigen(false);
         }},
    };

    const auto teil = [this](Firmenteil t) { return [this, t] { uebernimmFirmeneinstellungen({t}); }; };
    const auto kundenNeu = [this] {
        if (G().DB_Offen)
            ui::runTrapped([&] { kundenansichtAktualisieren(false); });
    };
    nachher_ = {
        {"mnuStammSMTP", [] { ui::runTrapped([] { liesSMTP(*G().FirmenDB); }); }},
        {"mnuStammWerbung",
         [] {
             try {
                 G().Akt_Werbetext = liesWerbetext(*G().FirmenDB);
             } catch (...) {
                 G().Akt_Werbetext.clear();
             }
         }},
        {"mnuWorkUmsatz",
         [] {
             try {
                 liesSteuersaetze(*G().FirmenDB);
             } catch (...) {
             }
         }},
        {"mnuWorkBank",
         [this] {
             uebernimmFirmeneinstellungen({Firmenteil::Banken});
             ui::runTrapped([this] { Kundenhaelfte_->firmenteilNeuLaden(Firmenteil::Banken); });
         }},
        {"mnuWorkAnreden", teil(Firmenteil::Auswahllisten)},
        {"mnuWorkBriefAnreden", teil(Firmenteil::Auswahllisten)},
        {"mnuWorkGrNamen1", teil(Firmenteil::Auswahllisten)},
        {"mnuWorkStichworte1", teil(Firmenteil::Auswahllisten)},
        {"mnuWorkFreifeld1", teil(Firmenteil::Freifelder)},
        {"mnuWorkAusbl1", teil(Firmenteil::Ausblenden)},
        {"mnuSonstFarbe", [this] { zeigeFarbe(); }},
    };
    for (const Menuepunkt* punkt : alleMenuebefehle()) {
        if (punkt->name.startsWith(QLatin1String("mnuKunImp")))
            nachher_.insert(punkt->name, kundenNeu);
    }
}

bool KundenInp::befehlVerfuegbar(const QString& name) const
{
    const std::optional<Befehlsangaben> angaben = Angaben(name);
    if (!angaben || !angaben->waehlbar)
        return false;
    if (name == QLatin1String("mnuDateiNeuJahr"))
        return hasAltdatenImport(Altversion::V24);
    if (Kundenhaelfte_->befehle().contains(angaben->fenster))
        return true;
    return angaben->fenster.isEmpty() || hasWindow(angaben->fenster);
}

void KundenInp::befehleAktualisieren()
{
    for (auto it = aktionen_.cbegin(); it != aktionen_.cend(); ++it) {
        const std::optional<Befehlsangaben> angaben = Angaben(it.key());
        if (!angaben)
            continue;
        const bool gesperrt = gesperrt_ && Ist_Leistenbefehl(it.key());
        it.value()->setEnabled(!gesperrt && befehlVerfuegbar(it.key()));
    }
    // The menus of the bar: only locked while a customer is added or edited.
    for (const Menuepunkt& punkt : Hauptmenue()) {
        if (punkt.art == Menueart::Untermenue)
            Aktion(punkt.name)->setEnabled(!gesperrt_);
    }
    Toolbar1->setEnabled(!gesperrt_);
}

void KundenInp::befehleSperren(bool gesperrt)
{
    gesperrt_ = gesperrt;
    befehleAktualisieren();
}

void KundenInp::suchmodusAnzeigen(bool aktiv)
{
    G().Suchmodus_Kunden = aktiv;
    InfoPanel->setText(aktiv ? QStringLiteral("Suche nach Datensätzen") : QString());
    Aktion(QStringLiteral("BreakKey"))->setVisible(aktiv);
}

void KundenInp::Befehl(const QString& name)
{
    const std::optional<Befehlsangaben> angaben = Angaben(name);
    if (!angaben || !befehlVerfuegbar(name)) {
        activateWindow();
        return;
    }
    if (angaben->db && !requireFirm()) {
        activateWindow();
        return;
    }
    // A dialog that hands back a result starts without one: closing it by its frame must not
    // leave the result of an earlier dialog.
    G().Dialog_Ergebnis = 0;
    if (const auto eigen = eigeneBefehle_.constFind(name); eigen != eigeneBefehle_.constEnd()) {
        (*eigen)();
    } else if (!Kundenprozedur(angaben->fenster)) {
        Oeffne_Ohne_Fehler(angaben->fenster, this);
        if (const auto danach = nachher_.constFind(name); danach != nachher_.constEnd())
            (*danach)();
    }
    activateWindow();
}

bool KundenInp::Kundenprozedur(const QString& name)
{
    if (!Kundenhaelfte_->befehle().contains(name))
        return false;
    Kundenhaelfte_->befehle().run(name);
    return true;
}

bool KundenInp::hatKundendaten() const
{
    return kundenVorhanden(*G().FirmenDB);
}

void KundenInp::Briefe()
{
    ui::runTrapped([&] {
        if (!hatKundendaten()) {
            ui::showMessage({.text = QStringLiteral("Noch kein Kunden-Datensatz eingegeben")});
            return;
        }
        G().Aufrufmodus = 1;
        openWindow(QStringLiteral("mnuWorkBriefe1"), this);
    });
}

void KundenInp::Druckauswahl(const QString& fenster)
{
    ui::runTrapped([&] {
        if (!hatKundendaten()) {
            ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        QString kundennummer;
        const db::Recordset* kunden = Kunden_Recordset();
        if (kunden && !kunden->AtBOF() && !kunden->AtEOF())
            kundennummer = Null_zu_Leer(kunden->field(QStringLiteral("Kundennummer")));
        uebergibDruckkunde(kundennummer);
        openWindow(fenster, this);
    });
}

void KundenInp::Kundenliste()
{
    const db::Recordset* kunden = Kunden_Recordset();
    if (kunden && !kunden->AtBOF() && !kunden->AtEOF())
        uebergibListenkunde(Null_zu_Leer(kunden->field(QStringLiteral("Kundennummer"))));
    else
        uebergibListenkunde(std::nullopt);
    Oeffne_Ohne_Fehler(QStringLiteral("mnuListVendrak5"), this);
}

void KundenInp::Bestellung(bool sammelrechnung)
{
    G().Beleg_Sammelrechnung = sammelrechnung;
    if (!Kundenprozedur(QStringLiteral("BestellDaten")))
        Oeffne_Ohne_Fehler(QStringLiteral("BestellDaten"), this);
}

void KundenInp::Kontakte()
{
    const db::Recordset* kunden = Kunden_Recordset();
    if (!kunden || kunden->AtBOF() || kunden->AtEOF()) {
        ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    ui::runTrapped([&] {
        G().Kontakt_Kundennummer = Null_zu_Leer(kunden->field(QStringLiteral("Kundennummer")));
        openWindow(QStringLiteral("KontaktInp"), this);
    });
}

void KundenInp::Texteditor()
{
    ui::runTrapped([&] {
        const std::optional<QString> datei =
            dateiDialog(this, QStringLiteral("Öffne Datei"), QStringLiteral("*.txt"), false);
        if (!datei)
            return;
        QFile text(*datei);
        if (!text.exists() && !text.open(QIODevice::WriteOnly))
            throw runtime::RuntimeError(runtime::runtime_err::PathFileAccessError,
                                        *datei + QStringLiteral(": ") + text.errorString());
        text.close();
        zeigeMitDesktop(*datei, QStringLiteral("Kein Programm zum Bearbeiten von Textdateien gefunden"));
    });
}

void KundenInp::Kalender()
{
    frmKalender kalender(this);
    ui::execModal(kalender);
}

void KundenInp::ReadHandbuch()
{
    Show_Hilfe(0);
}

} // namespace zv
