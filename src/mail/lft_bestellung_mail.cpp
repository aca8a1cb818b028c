#include "mail/lft_bestellung_mail.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "app/state/value_text.h"
#include "mail/dokument_mail.h"
#include "mail/mail_texte.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv
{

QString lieferantenadresseDerBestellung(db::Database& firma, const QString& bestellnummer)
{
    return Null_zu_Leer(firma.scalar(
        QStringLiteral("SELECT l.E_Mail FROM Bestellungen_Lieferanten_Tabelle b JOIN Lieferanten_Tabelle l "
                       "ON l.Lieferantennummer = b.Lft_Kundennummer WHERE b.Laufende_Bestellnummer = ?"),
        {bestellnummer}));
}

void Lft_Bestellung_Mailen(QWidget* parent, const QString& bestellnummer, const QString& layoutDatei,
                           const Mailexport& exportieren)
{
    if (bestellnummer.isEmpty())
        return;
    ui::runTrapped([&] {
        const auto meldung = [](const QString& text, ui::MessageIcon icon) {
            ui::showMessage({.text = text, .icon = icon});
        };
        if (G().SMTP_Versender.isEmpty()) {
            meldung(QStringLiteral("Zuerst SMTP-Stammdaten eingeben"), ui::MessageIcon::Information);
            return;
        }
        const QString adresse = lieferantenadresseDerBestellung(firmenDatenbank(), bestellnummer);
        if (adresse.isEmpty()) {
            meldung(QStringLiteral("Lieferant hat keine eMail-Adresse"), ui::MessageIcon::Information);
            return;
        }
        const std::optional<QString> layoutPfad = gespeicherteProgrammDatei(layoutDatei);
        if (!layoutPfad) {
            meldung(QStringLiteral("Zuerst eine Bestellung auswählen"), ui::MessageIcon::None);
            return;
        }
        Formulartext text;
        try {
            liesFormulartext(text, LieferMailTextDatei);
        } catch (const std::exception& fehler) {
            Fehler_Anzeigen(fehler); // what was read stands
        }

        maileExport(parent, *layoutPfad, exportieren, adresse, text.betreff, text.text);
    });
}

} // namespace zv
