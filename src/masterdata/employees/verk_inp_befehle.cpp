// The employee window's commands beyond browsing and editing: the dispatch of menu, toolbar and
// keys, the quick search, the sort with its file, the overview, the label, the list and caption
// editors, the mail and the hand-overs to the print dialogs.
#include "masterdata/employees/VerkInp.h"

#include "app/state/firm_session.h"
#include "app/dialogs/frmKalender.h"
#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/settings_files.h"
#include "app/state/system_services.h"
#include "app/state/window_registry.h"
#include "masterdata/employees/ListVerk.h"
#include "masterdata/form/ListenEditor.h"
#include "masterdata/selection/SortAusw.h"
#include "masterdata/form/freifInp.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/employees/mitarbeiter_listen.h"
#include "masterdata/selection/row_selection.h"
#include "masterdata/selection/schnellsuche.h"
#include "masterdata/form/ueberblick_wahl.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/editing/record_outcome_message.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv
{

// ---- Sort ----

void VerkInp::Load_Sort_Conf()
{
    ladeSortierung();
    if (!mitarbeiter::gueltigeSortierung(G().Sortfolge_Mitarbeiter)) {
        G().Sortfolge_Mitarbeiter = employeeKind().defaultSort;
        zeigeSortierung();
        ui::showMessage({.text = QStringLiteral("Die gespeicherte Sortierung ist ungültig; die Mitarbeiter "
                                                "werden nach Name, Vorname, Ort und Strasse sortiert."),
                         .icon = ui::MessageIcon::Information});
    }
}

void VerkInp::SortDaten()
{
    sortiereMitDialog(
        [this] { ui::execModal<Verk_SortAusw>(this); },
        []() -> std::optional<QString> {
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
                return std::nullopt;
            }
            return ausdruck; // a refused order throws and leaves the employees as they were
        });
}

// ---- Overview ----

void VerkInp::ListAdressen()
{
    zeigeUeberblick([this] { return ueberblickGewaehlt<ListVerk>(this); });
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

// The mail folder's serial mail on the employees says itself what is missing (no employee, no
// SMTP settings).
void VerkInp::SerienMail()
{
    oeffneOderMelde(QStringLiteral("mnuStammSerienMail"), QString::fromUtf8(nichtVerfuegbar::Mailversand));
}

} // namespace zv
