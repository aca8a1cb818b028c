/*
 * Opens the payments, dunning and settings windows as modal dialogs. For the first two, a check
 * against the firm database runs inside ui::runTrapped and reports why there is nothing to show;
 * the window itself is built only after that block has ended. The local `oeffnen` carries the
 * outcome across, because a return inside the lambda leaves just the lambda. It stays false when a
 * check returns early or throws.
 */
#include "banking/dunning/zahlung_mahnung_befehle.h"

#include "app/state/global_state.h"
#include "banking/dunning/CheckMahn.h"
#include "banking/dunning/MahnTage.h"
#include "banking/dunning/ZahlEing2.h"
#include "banking/dunning/mahnlauf.h"
#include "banking/dunning/zahlungseingang.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QDateTime>

namespace zv::zahlung
{

void oeffneZahlungseingaenge(QWidget* parent)
{
    bool oeffnen = false;
    ui::runTrapped([&] {
        if (!gibtOffeneRechnungen(*G().FirmenDB)) {
            ui::information(QStringLiteral("Keine offenen Rechnungen gefunden"));
            return;
        }
        // The filter is put into the global state before ZahlEing2 is built.
        G().Rechnungsfilter = offeneRechnungenFilter();
        oeffnen = true;
    });
    if (!oeffnen)
        return;
    ZahlEing2 fenster(parent);
    ui::execModal(fenster);
}

void oeffneMahnungen(QWidget* parent)
{
    bool oeffnen = false;
    ui::runTrapped([&] {
        db::Database& db = *G().FirmenDB;
        // This test has to come first: an empty table has no overdue documents either and would
        // otherwise get the message of the second test.
        if (!mahnung::gibtRechnungen(db)) {
            ui::showMessage(
                {.text = QStringLiteral("Noch keine Rechnung eingegeben"), .icon = ui::MessageIcon::Warning});
            return;
        }
        if (!mahnung::gibtUeberfaelligeRechnungen(db, runtime::jetzt())) {
            ui::information(QStringLiteral("Keine unbezahlten Rechnungen gefunden"));
            return;
        }
        oeffnen = true;
    });
    if (!oeffnen)
        return;
    mahnung::CheckMahn fenster(parent);
    ui::execModal(fenster);
}

void oeffneMahneinstellungen(QWidget* parent)
{
    mahnung::MahnTage fenster(parent);
    ui::execModal(fenster);
}

} // namespace zv::zahlung
