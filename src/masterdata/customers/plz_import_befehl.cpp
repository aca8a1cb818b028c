#include "masterdata/customers/plz_import_befehl.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/customers/datei_auswahl.h"
#include "masterdata/customers/plz_import.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text_file.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QFile>
#include <QWidget>

namespace zv
{

namespace
{
constexpr int Gezeigte_Fehler = 20;
} // namespace

void Plz_Import(QWidget* parent)
{
    if (!requireFirm()) {
        return;
    }
    const std::optional<QString> pfad = waehleDatei(
        parent,
        {.titel = QStringLiteral("Postleitzahl-Datei zum Datenimport auswählen (Land;Posltleitzahl;Ort)"),
         .filter = QStringLiteral("*.csv;*.txt")});
    if (!pfad) {
        return;
    }
    ui::runTrapped([&] {
        QFile datei(*pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::PathFileAccessError);
        }
        const QByteArray inhalt = datei.readAll();
        if (inhalt.isEmpty()) {
            ui::showMessage({.text = QStringLiteral("Keine Daten in der Datei gefunden"),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        const PlzDatei gelesen = lesePlzDatei(runtime::decodeText(inhalt));
        if (!gelesen.fehler.isEmpty()) {
            QStringList gezeigt = gelesen.fehler.mid(0, Gezeigte_Fehler);
            if (gelesen.fehler.size() > Gezeigte_Fehler) {
                gezeigt << QStringLiteral("...");
            }
            ui::showMessage(
                {.text = QStringLiteral("Falsches Datei-Format. Es wurde nichts eingelesen.\r\n\r\n") +
                         gezeigt.join(QStringLiteral("\r\n")),
                 .icon = ui::MessageIcon::Information});
            return;
        }
        const bool loeschen =
            ui::showMessage(
                {.text = QStringLiteral("Bestehende Postleitzahlen in der Postleitzahlen-Tabelle löschen ?"),
                 .icon = ui::MessageIcon::Question,
                 .buttons = ui::MessageButtons::YesNo,
                 .defaultButton = ui::MessageButton::No}) == ui::MessageButton::Yes;
        {
            ui::BusyGuard beschaeftigt(parent ? parent->window() : nullptr);
            schreibePlzZeilen(G().PlzDB.value(), gelesen.zeilen, loeschen);
        }
        ui::showMessage(
            {.text = QStringLiteral("Postleitzahl-Daten eingelesen"), .icon = ui::MessageIcon::Information});
    });
}

} // namespace zv
