// The customer commands of the main window beyond browsing and editing: search, sort, quick search,
// overview, the start of a quote or order, the e-mail button and the settings files.
#include "masterdata/KundenMaske.h"

#include "app/global_state.h"
#include "app/window_registry.h"
#include "masterdata/ListKunden.h"
#include "masterdata/SeekForm.h"
#include "masterdata/SortAusw.h"
#include "masterdata/beleg_start.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/kunden_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/format/date_text.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

namespace zv
{

void KundenMaske::SeekDaten()
{
    sucheMitDialog(
        [this] {
            SeekForm dialog(this);
            ui::execModal(dialog);
        },
        kunden::istSuchdatum);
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
            ui::showMessage(
                {.text = QStringLiteral("Zuerst ein Kunde auswählen"), .icon = ui::MessageIcon::Warning});
            return;
        }
        // The saved document is offered for printing at once.
        if (const std::optional<QDate> tag = starteKundenbeleg(this, session()->recordset(), angebot)) {
            setBoxText(kunden::LBestellung, format::dateText(*tag));
            openWindow(QStringLiteral("Formausw3"), this);
        }
    });
}

} // namespace zv
