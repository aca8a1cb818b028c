// The print commands of the article window's "&Formulare" menu: the hand-over to the article label
// and list dialogs, and the minimum-stock list.
#include "masterdata/ArtikelInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/nicht_verfuegbar.h"
#include "app/window_registry.h"
#include "masterdata/ListMindest.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/mindestliste.h"
#include "masterdata/row_selection.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

namespace zv
{

// Maps the item name to its command; an unknown name does nothing.
void ArtikelInp::formularBefehl(const QString& punkt)
{
    if (punkt == QLatin1String("mnuFormPrint1")) {
        Etiketten_Auswahl();
    } else if (punkt == QLatin1String("mnuFormPrint2")) {
        Listen_Auswahl();
    } else if (punkt == QLatin1String("mnuFormMindest")) {
        mindestliste();
    }
}

void ArtikelInp::Etiketten_Auswahl()
{
    druckAuswahl(QStringLiteral("ArtEtiketten"));
}

void ArtikelInp::Listen_Auswahl()
{
    druckAuswahl(QStringLiteral("ArtListen"));
}

// Shared path of the label and list dialogs, which differ in the window name alone. The checks run
// from the outside in: a firm must be open before its table can be counted, and at least one
// article must exist before a selection is handed over. A return inside the lambda ends the
// command without an error.
void ArtikelInp::druckAuswahl(const QString& dialog)
{
    ui::runTrapped([this, &dialog] {
        if (!requireFirm()) {
            return;
        }
        if (firmenDatenbank().openTable(articleKind().table)->RecordCount() == 0) {
            ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        // The selection is handed over before the window opens, so it is in place when the dialog
        // is built. Without a current row the key is an empty text, since there is no record to
        // read it from.
        RowSelection::current(
            articleKind(),
            hasCurrentRow() ? session()->recordset().field(articleKind().keyField).toString() : QString())
            .handOver();
        // The dialogs register themselves under their window names when they are built.
        if (!openWindow(dialog, this)) {
            // Reached when openWindow reports that no window was opened under this name.
            ui::information(QString::fromUtf8(nichtVerfuegbar::Formulardruck));
        }
    });
}

// The check comes before the window is built, so an empty result gives a message instead of an
// empty list. The window lives on the stack and is gone once the modal run ends.
void ArtikelInp::mindestliste()
{
    ui::runTrapped([this] {
        if (!artikel::hatUnterschreitung(firmenDatenbank(), G().Sortfolge_Artikel)) {
            ui::showMessage({.text = QStringLiteral("Keine Unterschreitung der Mindesbestände gefunden")});
            return;
        }
        ListMindest liste(this);
        ui::execModal(liste);
    });
}

} // namespace zv
