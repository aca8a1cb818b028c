// The supplier window's commands beyond browsing and editing: the keys, search, sort and overview.
#include "masterdata/LieferantInp.h"

#include "app/firm_session.h"
#include "masterdata/LieferantSortAusw.h"
#include "masterdata/ListLiefer.h"
#include "masterdata/SeekForm.h"
#include "masterdata/ueberblick_wahl.h"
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
