// The employee window's commands beyond browsing and editing: the dispatch of menu, toolbar and
// keys, the quick search, the sort with its file, the overview, the label, the list and caption
// editors, the mail and the hand-overs to the print dialogs.
#include "masterdata/VerkInp.h"

#include "app/address_label.h"
#include "app/firm_session.h"
#include "app/frmKalender.h"
#include "app/global_state.h"
#include "app/nicht_verfuegbar.h"
#include "app/settings_files.h"
#include "app/system_services.h"
#include "app/window_registry.h"
#include "masterdata/ListVerk.h"
#include "masterdata/ListenEditor.h"
#include "masterdata/SortAusw.h"
#include "masterdata/freifInp.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/mitarbeiter_listen.h"
#include "masterdata/row_selection.h"
#include "masterdata/schnellsuche.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/db/database.h"
#include "platform/ui/busy_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_outcome_message.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv
{

namespace
{
void mitarbeiterHinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

bool mitarbeiterGespeichert()
{
    return firmenDatenbank().scalar(QStringLiteral("SELECT 1 FROM Mitarbeiter_Tabelle LIMIT 1")).isValid();
}
} // namespace

void VerkInp::Befehl(const QString& name)
{
    const auto befehl = befehle_.constFind(name);
    if (befehl == befehle_.constEnd()) {
        return;
    }
    // A command passes over errors of its own; the operation it runs reports its errors itself.
    try {
        (*befehl)();
    } catch (...) {
    }
    if (name != QLatin1String("EndKey") && name != QLatin1String("mnuBeenden") && isVisible()) {
        setFocus();
    }
}

void VerkInp::oeffneOderMelde(const QString& fenster, const QString& fehltText)
{
    ui::runTrapped([&] {
        if (fenster == QLatin1String("frmKalender")) {
            frmKalender kalender(this);
            ui::execModal(kalender);
            return;
        }
        if (!openWindow(fenster, this) && !fehltText.isEmpty()) {
            mitarbeiterHinweis(fehltText);
        }
    });
}

// ---- Quick search ----

void VerkInp::schnellsucheAusfuehren()
{
    if (!session() || text3_->text().trimmed().isEmpty() || combo2_->currentIndex() < 0) {
        return;
    }
    ui::BusyGuard beschaeftigt(this);
    if (schnellsuche(*session(), combo2_->currentText(), text3_->text())) {
        ShowCurrentRecord();
    }
}

// ---- Sort ----

void VerkInp::Load_Sort_Conf()
{
    G().Sortierung_Mitarbeiter = 0;
    G().Sortfolge_Mitarbeiter = employeeKind().defaultSort;
    ui::runTrapped([] {
        const std::optional<QString> gelesen = liesErstesElement(Mitarbeiter_Sort_Datei);
        if (!gelesen) {
            return;
        }
        if (const std::optional<QString> gueltig = mitarbeiter::gueltigeSortierung(*gelesen)) {
            G().Sortfolge_Mitarbeiter = *gueltig;
            return;
        }
        ui::showMessage({.text = QStringLiteral("Die gespeicherte Sortierung ist ungültig; die Mitarbeiter "
                                                "werden nach Name, Vorname, Ort und Strasse sortiert."),
                         .icon = ui::MessageIcon::Information});
    });
}

void VerkInp::Save_Sort_Conf(const QString& ausdruck)
{
    ui::runTrapped([&] { schreibeEinzelnesElement(Mitarbeiter_Sort_Datei, ausdruck); });
}

void VerkInp::SortDaten()
{
    ui::runTrapped([this] {
        G().Dialog_Ergebnis = 0;
        {
            Verk_SortAusw auswahl(this);
            ui::execModal(auswahl);
        }
        if (G().Dialog_Ergebnis != 1 || !session()) {
            return;
        }
        GlobalState& g = G();
        const QString ausdruck = mitarbeiter::sortierAusdruck(
            g.Sortierung_Mitarbeiter,
            {g.Sortfeld_Mitarbeiter1, g.Sortfeld_Mitarbeiter2, g.Sortfeld_Mitarbeiter3,
             g.Sortfeld_Mitarbeiter4, g.Sortfeld_Mitarbeiter5});
        if (!mitarbeiter::gueltigeSortierung(ausdruck)) {
            // An own sort naming a field the employees lack: the order stays as it was.
            ui::showMessage(
                {.text = QStringLiteral("Die gewählte Sortierung enthält ein unbekanntes Feld; die "
                                        "Sortierung bleibt unverändert."),
                 .icon = ui::MessageIcon::Information});
            return;
        }
        session()->resort(ausdruck); // a refused order throws and leaves the employees as they were
        Save_Sort_Conf(ausdruck);
        g.Sortfolge_Mitarbeiter = ausdruck;
        zeigeSortierung();
        ShowCurrentRecord();
    });
}

// ---- Overview ----

void VerkInp::ListAdressen()
{
    ui::runTrapped([this] {
        if (!session() || !ueberblickGewaehlt<ListVerk>(this)) {
            return;
        }
        session()->resort(G().Sortfolge_Mitarbeiter);
        showFirstMatch(gleichKriterium(employeeKind().keyField, G().Auswahl_Nummer));
    });
}

// ---- Label ----

void VerkInp::Print_Adressetikett()
{
    druckeAdressetikett(*listLabel1_, this, session() ? session()->recordsetOrNull() : nullptr,
                        mitarbeiter::Anzahl_Boxen);
}

// ---- Lists, captions and mail ----

void VerkInp::Gruppennamen()
{
    // Each step passes over its errors; the next one runs regardless.
    try {
        ListenEditor editor(mitarbeiterGruppenListe(), this);
        ui::execModal(editor);
    } catch (...) {
    }
    try {
        ladeListe(mitarbeiter::Gruppe, QStringLiteral("M_Grname_Tabelle"), QStringLiteral("M_Grname_Index"));
    } catch (...) {
    }
    ShowCurrentRecord();
}

void VerkInp::Stichworte()
{
    try {
        ListenEditor editor(mitarbeiterStichwortListe(), this);
        ui::execModal(editor);
    } catch (...) {
    }
    try {
        ladeListe(mitarbeiter::Stichwort, QStringLiteral("M_Stichw_Tabelle"),
                  QStringLiteral("M_Stichw_Index"));
    } catch (...) {
    }
    ShowCurrentRecord();
}

void VerkInp::FeldnamenAendern()
{
    ui::runTrapped([this] {
        {
            Verk_FreifInp editor(this);
            ui::execModal(editor);
        }
        ladeBeschriftungen();
    });
}

void VerkInp::SerienMail()
{
    ui::runTrapped([this] {
        if (!requireFirm()) {
            return;
        }
        if (!mitarbeiterGespeichert()) {
            mitarbeiterHinweis(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        if (G().SMTP_Versender.isEmpty()) {
            mitarbeiterHinweis(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"));
            return;
        }
        oeffneOderMelde(QStringLiteral("MailAusw2"), QString::fromUtf8(nichtVerfuegbar::Mailversand));
    });
}

void VerkInp::EMailDaten()
{
    ui::runTrapped([this] {
        if (!requireFirm()) {
            return;
        }
        if (!hasCurrentRow()) {
            ui::showOutcome(record::Outcome::NoCurrentRecord);
            return;
        }
        if (G().SMTP_Versender.isEmpty()) {
            mitarbeiterHinweis(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"));
            return;
        }
        const QString adresse = boxText(mitarbeiter::E_Mail).trimmed();
        if (adresse.isEmpty()) {
            mitarbeiterHinweis(QStringLiteral("Noch keine E-Mail-Adresse eingegeben"));
            return;
        }
        G().Mail_Empfaenger = adresse;
        oeffneOderMelde(QStringLiteral("MailInp"), QString::fromUtf8(nichtVerfuegbar::Mailversand));
    });
}

// ---- Print dialogs ----

void VerkInp::druckdialog(const QString& fenster)
{
    ui::runTrapped([&] {
        if (!requireFirm()) {
            return;
        }
        if (!mitarbeiterGespeichert()) {
            mitarbeiterHinweis(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        RowSelection::current(employeeKind(), aktuelleNummer()).handOver();
        oeffneOderMelde(fenster, QString::fromUtf8(nichtVerfuegbar::Formulardruck));
    });
}

void VerkInp::Etiketten_Auswahl()
{
    druckdialog(QStringLiteral("Verk_Etiketten"));
}

void VerkInp::Listen_Auswahl()
{
    druckdialog(QStringLiteral("Verk_Listen"));
}

void VerkInp::Formular_Auswahl()
{
    druckdialog(QStringLiteral("Verk_Formulare"));
}

} // namespace zv
