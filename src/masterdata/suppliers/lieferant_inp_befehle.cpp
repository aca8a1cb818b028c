// The supplier window's commands beyond browsing and editing: the keys, search, sort and overview.
#include "masterdata/suppliers/LieferantInp.h"

#include "app/state/firm_session.h"
#include "masterdata/suppliers/LieferantSortAusw.h"
#include "masterdata/suppliers/ListLiefer.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/form/ueberblick_wahl.h"
#include "platform/ui/messages/modal_dialog.h"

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
        commands().run(QStringLiteral("Handbuch"));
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

void LieferantInp::SortDaten()
{
    sortiereNachDialog([this] { ui::execModal<LieferantSortAusw>(this); });
}

// ---- Overview ----

void LieferantInp::ListAdressen()
{
    zeigeUeberblick([this] { return ueberblickGewaehlt<ListLiefer>(this); });
}

} // namespace zv
