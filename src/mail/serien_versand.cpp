#include "mail/serien_versand.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/mail/smtp_session.h"

namespace zv
{

bool istVersandadresse(const QVariant& adresse)
{
    if (adresse.isNull())
        return false;
    const QString text = adresse.toString().trimmed();
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == text.size() - 1)
        return false;
    for (const QChar zeichen : text) {
        if (zeichen.isSpace() || zeichen.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QVariantList serienEmpfaenger(db::Database& firma, const RowSelection& auswahl)
{
    QVariantList adressen;
    const auto rs = firma.openDynaset(auswahl.kind().table, auswahl.condition(), auswahl.sort());
    const int feld = rs->fieldIndex(QStringLiteral("E_Mail"));
    for (; !rs->AtEOF(); rs->MoveNext())
        adressen << rs->field(feld);
    return adressen;
}

SerienErgebnis versendeSerie(mail::SmtpSession& session, const mail::MailMessage& vorlage,
                             const QVariantList& adressen, const Serienfortschritt& fortschritt,
                             const std::function<void()>& verbunden)
{
    SerienErgebnis ergebnis;
    const int gesamt = int(adressen.size());
    for (int i = 0; i < gesamt; ++i) {
        const QVariant& adresse = adressen.at(i);
        if (!istVersandadresse(adresse)) {
            ++ergebnis.uebersprungen;
            continue;
        }
        const QString empfaenger = adresse.toString().trimmed();
        if (!fortschritt(i, gesamt, ergebnis, empfaenger)) {
            ergebnis.abgebrochen = true;
            ergebnis.nichtBearbeitet = gesamt - i;
            return ergebnis;
        }
        mail::MailMessage nachricht = vorlage;
        nachricht.recipient = empfaenger;
        try {
            const mail::SendResult gesendet = session.send(nachricht);
            if (gesendet.sent) {
                if (++ergebnis.versendet == 1 && verbunden)
                    verbunden();
            } else {
                ++ergebnis.fehlgeschlagen;
                ergebnis.fehler << empfaenger + QStringLiteral(": ") + gesendet.errorText;
            }
        } catch (const NumberedError& fehler) {
            if (fehler.number() != mail::mail_err::NoConnection)
                throw;
            ergebnis.keineVerbindung = true;
            ergebnis.nichtBearbeitet = gesamt - i;
            return ergebnis;
        }
    }
    return ergebnis;
}

QStringList serienBericht(const SerienErgebnis& ergebnis, const MasterDataKind& art)
{
    QStringList texte{QString::number(ergebnis.versendet) + QStringLiteral(" E-Mails wurden versendet!")};
    if (ergebnis.uebersprungen > 0)
        texte << QString::number(ergebnis.uebersprungen) + art.serialMail.skippedText;
    if (ergebnis.fehlgeschlagen > 0) {
        texte << QString::number(ergebnis.fehlgeschlagen) +
                     QStringLiteral(" E-Mails hat der Mail-Server abgewiesen:\n") +
                     ergebnis.fehler.join(QLatin1Char('\n'));
    }
    if (ergebnis.nichtBearbeitet > 0) {
        texte << QString::number(ergebnis.nichtBearbeitet) +
                     (ergebnis.abgebrochen
                          ? QStringLiteral(" Empfänger wurden nach dem Abbruch nicht mehr bearbeitet.")
                          : QStringLiteral(" Empfänger wurden wegen der verlorenen Verbindung nicht "
                                           "mehr bearbeitet."));
    }
    return texte;
}

} // namespace zv
