#include "mail/serien_befehle.h"

#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "mail/MailAusw.h"
#include "mail/ServerInp.h"
#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{
namespace
{

void information(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

// The tests before a serial mail window opens; true when it may open.
bool serienmailMoeglich(const MasterDataKind& art, QWidget* parent, bool einstellungenOeffnen)
{
    if (!requireFirm())
        return false;
    if (firmenDatenbank()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::quotedName(art.table))
            .toInt() == 0) {
        information(QStringLiteral("Noch kein Datensatz eingegeben"));
        return false;
    }
    if (G().SMTP_Versender.isEmpty()) {
        information(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"));
        if (einstellungenOeffnen)
            SMTP_Stammdaten(parent);
        return false;
    }
    return true;
}

void zeigeSerienmail(const MasterDataKind& art, QWidget* parent, bool einstellungenOeffnen)
{
    ui::runTrapped([&] {
        if (!serienmailMoeglich(art, parent, einstellungenOeffnen))
            return;
        MailAusw fenster(art, parent);
        fenster.setObjectName(&art == &customerKind() ? QStringLiteral("MailAusw")
                                                      : QStringLiteral("MailAusw2"));
        ui::execModal(fenster);
    });
}

} // namespace

void Serienmail_Kunden(QWidget* parent)
{
    zeigeSerienmail(customerKind(), parent, true);
}

void Serienmail_Mitarbeiter(QWidget* parent)
{
    zeigeSerienmail(employeeKind(), parent, false);
}

void SMTP_Stammdaten(QWidget* parent)
{
    ui::runTrapped([parent] {
        {
            ServerInp fenster(parent);
            ui::execModal(fenster);
        }
        liesSMTP(firmenDatenbank());
    });
}

} // namespace zv
