#pragma once

#include "masterdata/selection/row_selection.h"
#include "platform/mail/mail_message.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace zv
{
namespace db
{
class Database;
}
namespace mail
{
class SmtpSession;
}

// Whether a stored address is one to send to: not Null and, trimmed of blanks, an "@" with text on
// both sides and neither blank nor control character inside.
bool istVersandadresse(const QVariant& adresse);

// The E_Mail of every candidate of the selection (filtered or marked records) in its order. The
// condition runs only through the database layer's condition parser (3075 when it is no valid
// condition).
QVariantList serienEmpfaenger(db::Database& firma, const RowSelection& auswahl);

// The honest account of a run.
struct SerienErgebnis {
    int versendet = 0;
    int uebersprungen = 0;   // no address, or an invalid one
    int fehlgeschlagen = 0;  // refused by the server
    int nichtBearbeitet = 0; // not reached: the run was cancelled or the connection lost
    bool abgebrochen = false;
    bool keineVerbindung = false;
    QStringList fehler; // recipient and the server's answer of each failed mail
};

// Called before each mail with the number of candidates done so far, their total, the account so
// far and the next address; false stops the run before that mail.
using Serienfortschritt =
    std::function<bool(int erledigt, int gesamt, const SerienErgebnis& bisher, const QString& adresse)>;

// Sends the mail to every candidate with a valid address through the one session (so over one
// connection), each mail to its one recipient. A mail the server refuses is counted and the run
// goes on; a lost connection (11001) ends the run with the rest not reached.
// `verbunden` is called once, after the first mail the server took: the connection stands.
SerienErgebnis versendeSerie(mail::SmtpSession& session, const mail::MailMessage& vorlage,
                             const QVariantList& adressen, const Serienfortschritt& fortschritt,
                             const std::function<void()>& verbunden = {});

// The texts of the boxes that close a run: the count sent, then the counts skipped, refused and
// not reached, each only when it is above 0.
// The skipped recipients are counted with the text of the kind's serial mail.
QStringList serienBericht(const SerienErgebnis& ergebnis, const MasterDataKind& art);

} // namespace zv
