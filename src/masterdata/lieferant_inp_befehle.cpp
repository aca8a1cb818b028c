// The supplier window's commands beyond browsing and editing: the keys, search, sort and overview.
#include "masterdata/LieferantInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/LieferantSortAusw.h"
#include "masterdata/ListLiefer.h"
#include "masterdata/SeekForm.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal_dialog.h"

namespace zv
{

using namespace lieferanten;

bool LieferantInp::windowKey(int key)
{
    if (key != Qt::Key_F1 && !commands().hasKey(key)) {
        return false;
    }
    if (!requireFirm()) {
        return true;
    }
    if (key == Qt::Key_F1) {
        ui::runTrapped([] { Show_Hilfe(0); });
        setFocus();
        return true;
    }
    return commands().runKey(key);
}

// ---- Search ----

void LieferantInp::SeekDaten()
{
    sucheMitDialog(
        [this] {
            SeekForm2 dialog(this);
            ui::execModal(dialog);
        },
        [](const QString&) { return false; });
}

// ---- Sort ----

void LieferantInp::neuSortiert()
{
    zeigeSortierung();
    if (session()) {
        session()->resort(G().Sortfolge_Lieferanten); // a refused order leaves the suppliers as they were
    }
}

void LieferantInp::SortDaten()
{
    ui::runTrapped([this] {
        endSearch();
        {
            LieferantSortAusw auswahl(this);
            ui::execModal(auswahl);
        }
        // Also after a cancel: the order read when the choice opened.
        const auto zeigen = qScopeGuard([this] { ShowCurrent_Kunden_Record(); });
        neuSortiert();
    });
}

// ---- Overview ----

void LieferantInp::ListAdressen()
{
    zeigeUeberblick([this] { return ueberblickGewaehlt<ListLiefer>(this); });
}

} // namespace zv
