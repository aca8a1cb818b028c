#include "reports/bookkeeping/ueberblick_befehle.h"

#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/bookkeeping/VSAnlVerm.h"
#include "reports/bookkeeping/VSUeberblick.h"
#include "reports/bookkeeping/kassen_kontext.h"

#include <QWidget>

namespace zv
{
namespace
{

bool hatZeilen(const db::Database& firma, const char* tabelle, const char* sonst)
{
    if (firma.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QLatin1String(tabelle))).isValid())
        return true;
    ui::showMessage({.text = QString::fromUtf8(sonst), .icon = ui::MessageIcon::Information});
    return false;
}

void zeige(ReportWindow& bericht, QWidget* zurueck)
{
    bericht.load();
    ui::execModal(bericht);
    if (zurueck)
        zurueck->activateWindow();
}

} // namespace

void registriereUeberblicke()
{
    registerWindow(
        QStringLiteral("mnuStammViewKonten"),
        [](QWidget* parent) {
            db::Database& firma = *G().FirmenDB;
            if (!hatZeilen(firma, "Konten_Tabelle", "Keine Konten gefunden"))
                return;
            liesSteuersaetze(firma);
            VSKonten bericht(firma, G().Steuersaetze, kassenKontext(firma, nullptr), parent);
            zeige(bericht, parent);
        },
        WindowNeeds::Firm);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStammViewAnlagen"),
        [](kasse::Kassenbuchlage& lage) {
            if (hatZeilen(lage.firmenDB, "Anlagen_Tabelle", "Keine Anlagen gefunden")) {
                VSAnlagen bericht(lage.firmenDB, kassenKontext(lage.firmenDB, &lage.jahr), lage.fenster);
                zeige(bericht, lage.fenster);
            }
            return kasse::Nachher::Nichts;
        },
        kasse::Kassenbedarf::Firma);
    kasse::registriereKassenbefehl(
        QStringLiteral("mnuStatAnlagen"),
        [](kasse::Kassenbuchlage& lage) {
            VSAnlVerm bericht(lage.firmenDB, kassenKontext(lage.firmenDB, &lage.jahr), lage.fenster);
            zeige(bericht, nullptr);
            return kasse::Nachher::Nichts;
        },
        kasse::Kassenbedarf::Jahr);
}

} // namespace zv
