#include "mail/beleg_mail_befehl.h"

#include "app/state/value_text.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "printing/beleg_export.h"

namespace zv
{

std::optional<druck::Erstdrucknummer> belegMailen(QWidget* fenster, report::ReportControl& control,
                                                  db::Database& firma, druck::Belegfenster art,
                                                  const Dokumentauswahl& auswahl)
{
    std::optional<druck::Erstdrucknummer> nummer;
    const druck::Belegdruck auftrag{art, auswahl.formularIndex, auswahl.belegnummer,
                                    druck::preisangabenFuer(art)};
    Dokument_Mailen(fenster, auswahl, [&](const QString& layoutPfad) {
        druck::Belegexport ergebnis = druck::SaveAuswForm(control, fenster, firma, auftrag, layoutPfad);
        nummer = ergebnis.nummer;
        return ergebnis.datei;
    });
    return nummer;
}

void angebotMailen(QWidget* fenster, report::ReportControl& control, db::Database& firma,
                   const Dokumentauswahl& auswahl)
{
    belegMailen(fenster, control, firma, druck::Belegfenster::Angebote, auswahl);
}

void pruefeKundenadresse(db::Database& firma, const std::optional<QString>& kundennummer)
{
    ui::runTrapped([&] {
        if (!kundennummer) {
            ui::information(QStringLiteral("Zuerst eine Zeile markieren"));
            return;
        }
        const auto kunden = firma.query(
            QStringLiteral("SELECT E_Mail FROM Kunden_Tabelle WHERE Kundennummer = ?"), {*kundennummer});
        if (kunden.empty())
            ui::information(QStringLiteral("Kunde nicht gefunden"));
        else if (Null_zu_Leer(kunden.front().value(0)).trimmed().isEmpty())
            ui::information(QStringLiteral("Kunde hat keine eMail-Adresse"));
    });
}

} // namespace zv
