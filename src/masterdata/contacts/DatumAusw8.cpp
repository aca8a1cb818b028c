/*
 * Asks for a last day and then deletes the contacts of all customers up to it. The dialog answers
 * through the global state: weiter() puts the text into Datum_Von and sets Dialog_Ergebnis to 1,
 * and loescheAlteKontakte() reads both once the dialog is gone. Dialog_Ergebnis must be 0 before
 * the dialog opens, since closing the window writes nothing.
 */
#include "masterdata/contacts/DatumAusw8.h"

#include "app/dialogs/datumsfeld.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/contacts/kontakt_regeln.h"
#include "platform/format/date_text.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QLineEdit>

namespace zv
{

DatumAusw8::DatumAusw8(QWidget* parent, QDate heute) : pickerDialog(parent, false), jahr_(heute.year())
{
    setObjectName(QStringLiteral("DatumAusw8"));
    setWindowTitle(QStringLiteral("Kontakte aller Kunden löschen "));
    G().Datum_Von.clear();
    G().Datum_Bis.clear();
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(10);
    Feld(QStringLiteral("bis Datum:"), Text1);
    richteDatumsfeldEin(Text1, jahr_);
}

void DatumAusw8::weiter()
{
    // The text is normalised before the check, so the text tested for emptiness is the same one
    // that is handed over.
    normalisiereDatumsfeld(Text1, jahr_);
    if (Text1->text().isEmpty()) {
        ui::information(QStringLiteral("Zuerst ein Datum eingeben"));
        Text1->setFocus();
        return;
    }
    G().Datum_Von = Text1->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

void loescheAlteKontakte(QWidget* parent)
{
    G().Dialog_Ergebnis = 0;
    {
        DatumAusw8 dialog(parent);
        ui::execModal(dialog);
    }
    if (G().Dialog_Ergebnis != 1) {
        return;
    }
    // Copied before the question, so the day named there is the day passed to the delete.
    const QString tag = G().Datum_Von;
    if (ui::showMessage(
            {.text = QStringLiteral("Kontakte aller Kunden bis zum ") + tag + QStringLiteral(" löschen ?"),
             .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes) {
        return;
    }
    // Done is said only of what was done: a failure is reported and nothing is deleted.
    ui::runTrapped([&] {
        const int anzahl = kontakte::loescheKontakteBis(firmenDatenbank(), format::CDate(tag));
        ui::information(anzahl == 1 ? QStringLiteral("1 Kontakt gelöscht")
                                    : QStringLiteral("%1 Kontakte gelöscht").arg(anzahl));
    });
}

} // namespace zv
