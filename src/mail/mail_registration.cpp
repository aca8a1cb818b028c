#include "mail/mail_registration.h"

#include "app/state/firm_session.h"
#include "app/state/window_registry.h"
#include "mail/MailInp.h"
#include "mail/MailText.h"
#include "mail/ServerInp.h"
#include "mail/lft_bestellung_mail.h"
#include "mail/mail_texte.h"
#include "mail/serien_befehle.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "printing/LftFormularwahl.h"
#include "printing/lft_bestelldruck.h"

namespace zv
{
namespace
{

template <typename Window, typename... Args> void zeigeModal(QWidget* parent, Args... args)
{
    ui::runTrapped([&] {
        Window window(parent, args...);
        ui::execModal(window);
    });
}

// The mail text of the supplier orders, "L_Mail.txt": the form mail text window on that file.
void Lft_MailText(QWidget* parent)
{
    zeigeModal<MailText>(parent, LieferMailTextDatei);
}

} // namespace

void registerMailWindows()
{
    // The main window loads the SMTP globals again after the window closes.
    registerWindow(QStringLiteral("mnuStammSMTP"), [](QWidget* parent) { zeigeModal<ServerInp>(parent); });
    registerWindow(QStringLiteral("mnuVendrakSerienMail"), &Serienmail_Kunden);
    registerWindow(QStringLiteral("mnuStammSerienMail"), &Serienmail_Mitarbeiter);
    registerWindow(QStringLiteral("mnuStammMailText"), [](QWidget* parent) { zeigeModal<MailText>(parent); });
    // The supplier-order windows of the printing folder mail through this folder's mail window.
    druck::setzeLftMailbefehl([](QWidget* fenster, report::ReportControl& control,
                                 const QString& bestellnummer, const QString& layoutDatei) {
        Lft_Bestellung_Mailen(fenster, bestellnummer, layoutDatei, [&](const QString& layoutPfad) {
            return druck::exportiereLftBestellung(control, fenster, firmenDatenbank(), bestellnummer,
                                                  layoutPfad);
        });
    });
    registerWindow(QStringLiteral("Lft_MailText"), &Lft_MailText);
    registerWindow(QStringLiteral("MailInp"),
                   [](QWidget* parent) { zeigeModal<MailInp>(parent, MailInp::Art::Einzelmail); });
    registerWindow(QStringLiteral("MailInp2"),
                   [](QWidget* parent) { zeigeModal<MailInp>(parent, MailInp::Art::Dokumentmail); });
}

} // namespace zv
