// The main window's commands on firm database files: load, create, start database, new business
// year and compacting.
#include "app/KundenInp.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/firm_database_commands.h"
#include "app/state/customer_panel_hook.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/migration_hooks.h"
#include "app/state/settings_files.h"
#include "app/state/window_registry.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/foreign/open_source.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QFile>
#include <QLabel>

namespace zv
{
namespace
{

const QString Datenbankmuster = QStringLiteral("*.mdb");
const QString Neue_Datei_Titel = QStringLiteral("Neue Datei speichern unter");

// The file dialog of a database command; nothing when it was cancelled or failed (shown).
std::optional<QString> Waehle_Datei(QWidget* parent, const QString& titel, bool speichern)
{
    try {
        return dateiDialog(parent, titel, Datenbankmuster, speichern);
    } catch (...) {
        Fehler_Anzeigen();
        return std::nullopt;
    }
}

bool Existiert_Schon(const QString& pfad)
{
    if (!dateinameExistiert(pfad))
        return false;
    ui::information(QStringLiteral("Dateiname existiert schon im ausgewählten Verzeichnis"));
    return true;
}

// The price-mode and currency choice of a new firm database, when its window is there.
void Waehle_Fakturierung(QWidget* parent)
{
    openWindow(QStringLiteral("FaktInp"), parent);
}

// What a migration that did not end says; `folge` tells what the command has done about it.
void meldeNichtUebernommen(const Uebernahmeausgang& ausgang, const QString& folge)
{
    const QString grund = ausgang.art == Uebernahmeausgang::Art::Abgebrochen
                              ? QStringLiteral("Die Übernahme der Daten wurde abgebrochen.")
                              : ausgang.meldung;
    ui::warning(grund + QStringLiteral("\r\n\r\n") + folge);
}

// The lines of a run's report, when it has any.
void zeigeBericht(const Uebernahmeausgang& ausgang)
{
    if (ausgang.bericht.isEmpty())
        return;
    ui::information(QStringLiteral("Hinweise zur Übernahme der Daten:\r\n\r\n") +
                    ausgang.bericht.join(QStringLiteral("\r\n")));
}

// The copy of an older firm database's data into the open one; a version no copy procedure
// serves is refused. The source is read through the foreign reader: a Jet file of the original or
// a firm file of ours.
void Importiere(QWidget* parent, const QString& quelle)
{
    std::optional<Uebernahmeausgang> ausgang;
    {
        const std::unique_ptr<foreign::ForeignSource> importDB =
            foreign::openForeignSource(foreign::SourceKind::Database, quelle);
        const std::optional<Altversion> version = altversionVon(liesDatenbankversion(*importDB));
        if (!version) {
            ui::information(
                QStringLiteral("Nicht möglich! Versionsnummer der zur importierenden Datenbank liegt nicht "
                               "innerhalb des gültigen Bereichs (2.2 oder 2.4)!"));
            return;
        }
        ausgang = importiereAltdaten(*version, *importDB, parent);
    }
    if (!ausgang)
        ui::information(QString::fromUtf8(Uebernahme_Nicht_Verfuegbar));
    else if (ausgang->art != Uebernahmeausgang::Art::Erledigt)
        meldeNichtUebernommen(*ausgang,
                              QStringLiteral("Es wurden keine Daten übernommen. Die neue Datenbank "
                                             "ist angelegt und enthält nur ihre Grundeinstellungen."));
    else
        zeigeBericht(*ausgang);
}

} // namespace

void KundenInp::datenbankLaden()
{
    const std::optional<QString> pfad = Waehle_Datei(this, QStringLiteral("Öffne Datenbank"), false);
    if (!pfad)
        return;
    schliesseFirma();
    try {
        oeffneFirma(*pfad);
        befehleAktualisieren();
        ui::information(QStringLiteral("Datenbank geladen"));
    } catch (const db::DbError& fehler) {
        schliesseFirma();
        if (fehler.number() == db::err::ItemNotFound)
            ui::warning(QStringLiteral("Ungültige Datenbank"));
        else
            Fehler_Anzeigen(fehler);
    } catch (...) {
        schliesseFirma();
        Fehler_Anzeigen();
    }
}

void KundenInp::datenbankErstellen()
{
    const std::optional<QString> gewaehlt = Waehle_Datei(this, Neue_Datei_Titel, true);
    if (!gewaehlt)
        return;
    try {
        GlobalState& g = G();
        const QString pfad = neuerDatenbankpfad(*gewaehlt);
        if (Existiert_Schon(pfad))
            return;
        schliesseFirma();
        {
            ui::BusyGuard sanduhr(this);
            Neue_Datenbank(pfad);
        }
        DNameLabel->setText(g.DB_Pfad);
        ShowCurrent_Kunden_Record();
        befehleAktualisieren();
        Waehle_Fakturierung(this);
        if (ui::showMessage({.text = QStringLiteral("Daten von einer Vendrak-Datei importieren ?"),
                             .buttons = ui::MessageButtons::YesNo}) == ui::MessageButton::Yes) {
            if (const std::optional<QString> quelle = dateiDialog(
                    this, QStringLiteral("Datenbank auswählen zum Datenimport..."), Datenbankmuster, false))
                Importiere(this, *quelle);
        }
        openWindow(QStringLiteral("mnuStammFirma"), this);
        liesWaehrung(*g.FirmenDB);
        InitDaten();
        g.Akt_Werbetext.clear();
        kundenansichtAktualisieren(true);
    } catch (...) {
        Fehler_Anzeigen();
        ansichtNachFehler();
    }
}

void KundenInp::aktiveDatei()
{
    const std::optional<QString> pfad = Waehle_Datei(
        this, QStringLiteral("Datenbank wählen, die beim Programmstart geladen werden soll"), false);
    if (!pfad)
        return;
    if (ui::runTrapped([&] { schreibeStartdatei(*pfad); }))
        ui::warning(QStringLiteral("Datei ausgewählt und Pfad abgespeichert"));
}

void KundenInp::pfadLoeschen()
{
    try {
        loescheStartdatei();
        ui::warning(QStringLiteral("Pfad gelöscht"));
    } catch (const runtime::RuntimeError& fehler) {
        if (fehler.number() == runtime::runtime_err::FileNotFound)
            ui::warning(QStringLiteral("Datei nicht gefunden"));
        else
            Fehler_Anzeigen(fehler);
    }
}

void KundenInp::neuesJahr()
{
    if (!requireFirm()) {
        return;
    }
    GlobalState& g = G();
    if (!hasAltdatenImport(Altversion::V24)) {
        ui::information(QString::fromUtf8(Uebernahme_Nicht_Verfuegbar));
        return;
    }
    const QString alt = g.DB_Pfad;
    const std::optional<QString> pfad = Waehle_Datei(this, Neue_Datei_Titel, true);
    if (!pfad || Existiert_Schon(*pfad))
        return;
    schliesseFirma();
    bool angelegt = false;
    // The new firm gets its name only when the old firm's data are in.
    std::optional<NeueJahresdatenbank> neu;
    try {
        ui::BusyGuard sanduhr(this);
        neu.emplace(*pfad);
        angelegt = true;
        DNameLabel->setText(*pfad);
        std::optional<Uebernahmeausgang> ausgang;
        {
            const std::unique_ptr<foreign::ForeignSource> importDB =
                foreign::openForeignSource(foreign::SourceKind::Database, alt);
            ausgang = importiereAltdaten(Altversion::V24, *importDB, this);
        }
        if (ausgang && ausgang->art != Uebernahmeausgang::Art::Erledigt) {
            verwirfNeuesJahr(*pfad, alt);
            meldeNichtUebernommen(*ausgang, QStringLiteral("Die neue Datenbank wurde wieder entfernt; die "
                                                           "bisherige Datenbank ist wieder geöffnet."));
            return;
        }
        // The new year keeps the old firm's currency and price mode: the prices carried over are
        // read as the old firm stored them, so neither is asked again.
        {
            db::Database importDB = db::Database::open(alt);
            uebernimmWaehrung(importDB, *g.FirmenDB);
        }
        neu->benenne();
        liesWaehrung(*g.FirmenDB);
        uebernimmFirmeneinstellungen({Firmenteil::Auswahllisten, Firmenteil::Banken, Firmenteil::Freifelder});
        Kundenhaelfte_->InitDaten_Kunden(Auswahllisten_);
        kundenansichtAktualisieren(false);
    } catch (...) {
        Fehler_Anzeigen();
        if (angelegt)
            verwirfNeuesJahr(*pfad, alt);
        else
            ansichtNachFehler();
        return;
    }
    befehleAktualisieren();
    // The new year leaves behind what belongs to the old one; the user is told what stays there.
    ui::information(QStringLiteral("Datenbank erstellt, Daten übernommen\n\n"
                                   "In der bisherigen Datenbank bleiben die Kontakte, die Zahlungsliste "
                                   "(Belegloser Datenträgeraustausch) und die Kassenbuch-Jahre."));
}

void KundenInp::verwirfNeuesJahr(const QString& neu, const QString& alt)
{
    schliesseFirma();
    QFile::remove(neu);
    try {
        oeffneFirma(alt);
    } catch (...) {
        Fehler_Anzeigen();
    }
    ansichtNachFehler();
}

void KundenInp::Komprimieren()
{
    if (!requireFirm()) {
        return;
    }
    GlobalState& g = G();
    schliesseKunden();
    try {
        {
            ui::BusyGuard sanduhr(this);
            komprimiereFirmendatenbank();
        }
        ui::information(QStringLiteral("OK"));
    } catch (...) {
        Fehler_Anzeigen();
    }
    g.DB_Offen = g.FirmenDB && g.FirmenDB->isOpen();
    if (g.DB_Offen) {
        try {
            kundenansichtAktualisieren(false);
        } catch (...) {
            // The view stays empty; the database itself is open and intact.
        }
    }
}

} // namespace zv
