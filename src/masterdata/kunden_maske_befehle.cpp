// The customer commands of the main window beyond browsing and editing: search, sort, quick search,
// overview, the start of a quote or order, the e-mail button and the settings files.
#include "masterdata/KundenMaske.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/nicht_verfuegbar.h"
#include "app/path_helpers.h"
#include "app/window_registry.h"
#include "masterdata/ListKunden.h"
#include "masterdata/SeekForm.h"
#include "masterdata/SortAusw.h"
#include "masterdata/beleg_kunde.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/db/jet_condition.h"
#include "platform/format/conversion_error.h"
#include "platform/format/date_text.h"
#include "platform/format/numeric_text.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"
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
void meldung(const QString& text, ui::MessageIcon icon)
{
    ui::showMessage({.text = text, .icon = icon});
}
} // namespace

void KundenMaske::SeekDaten()
{
    sucheMitDialog(
        [this] {
            SeekForm dialog(this);
            ui::execModal(dialog);
        },
        [](const QString& feld) {
            return customerKind().isDateField(feld) ||
                   feld.compare(QLatin1String("Erfassungsdatum"), Qt::CaseInsensitive) == 0 ||
                   feld.compare(QLatin1String("Letzte_Aenderung"), Qt::CaseInsensitive) == 0;
        });
}

bool KundenMaske::Suche_Starten(const QString& kriterium)
{
    return findAndShow(kriterium);
}

void KundenMaske::SortDaten()
{
    ui::runTrapped([this] {
        if (G().Suchmodus_Kunden) {
            endSearch();
        }
        G().Dialog_Ergebnis = 0;
        {
            SortAusw dialog(this);
            ui::execModal(dialog);
        }
        if (G().Dialog_Ergebnis != 1 || !session()) {
            return;
        }
        uebernimmSortierung(kunden::sortierAusdruck(
            G().Sortierung_Kunden, {G().Sortfeld_Kunden1, G().Sortfeld_Kunden2, G().Sortfeld_Kunden3,
                                    G().Sortfeld_Kunden4, G().Sortfeld_Kunden5}));
    });
}

void KundenMaske::ViewDaten()
{
    ui::runTrapped([this] {
        if (!session()) {
            return;
        }
        if (!ueberblickGewaehlt<ListKunden>(this)) {
            return;
        }
        endSearch();
        session()->resort(customerKind().defaultSort);
        G().Sortierung_Kunden = 0;
        session()->goTo(gleichKriterium(QStringLiteral("Kundennummer"), G().Auswahl_Nummer));
        ShowCurrent_Kunden_Record();
    });
}

// ---- Settings files ----

void KundenMaske::Load_Sort_Conf()
{
    G().Sortierung_Kunden = 0;
    ladeSortierung();
}

// ---- Documents and mail ----

void KundenMaske::AngebotDaten()
{
    beleg(true);
}

void KundenMaske::BestellDaten()
{
    beleg(false);
}

void KundenMaske::beleg(bool angebot)
{
    ui::runTrapped([this, angebot] {
        if (!hasCurrentRow()) {
            meldung(QStringLiteral("Zuerst ein Kunde auswählen"), ui::MessageIcon::Warning);
            return;
        }
        db::Recordset& rs = session()->recordset();
        // A Null mark reads as not blocked.
        if (!angebot && rs.field(QStringLiteral("Kunde_Sperren")).toInt() == 1) {
            meldung(QStringLiteral("Nicht möglich, Kunde ist gesperrt !"), ui::MessageIcon::Warning);
            return;
        }
        uebergibBelegkunde(belegkunde(
            [&rs](int position) { return rs.field(customerKind().fieldName(position)).toString(); },
            rs.field(QStringLiteral("Preisgruppe")).toString()));
        // Closed without a choice, the discount picker cancels the start of the document.
        if (!waehleBelegrabatt(this, rs.field(QStringLiteral("Rabatt1")).toString(),
                               rs.field(QStringLiteral("Rabatt2")).toString(),
                               rs.field(QStringLiteral("Rabatt3")).toString()))
            return;
        uebergibNeuenBeleg(angebot ? 1 : 2);
        G().Dialog_Ergebnis = 0;
        if (!openWindow(QStringLiteral("BestellInp"), this)) {
            meldung(QString::fromUtf8(nichtVerfuegbar::Belegerfassung), ui::MessageIcon::Information);
            return;
        }
        if (G().Dialog_Ergebnis == 0)
            return;
        // The customer keeps the date of his last quote or order; the saved document is then
        // offered for printing at once.
        const QDate heute = QDate::currentDate();
        stempleLetzteBestellung(rs, heute);
        setBoxText(kunden::LBestellung, format::dateText(heute));
        openWindow(QStringLiteral("Formausw3"), this);
    });
}

} // namespace zv
