/*
 * Lets the user choose a master credit transfer form and prints it filled with the data of a
 * customer. waehleMaster() stores the path that druckeMasterFuerKunden() later reads back, so a
 * form has to be chosen once before printing. The form, its path and the filled fields pass
 * through the global state.
 */
#include "banking/master_ueberweisung.h"

#include "app/KundenInp.h"
#include "app/frmDlgOpen.h"
#include "app/global_state.h"
#include "app/main_report_control.h"
#include "banking/gutschrift_datei.h"
#include "banking/master_fuellung.h"
#include "banking/zahlschein_druck.h"
#include "platform/db/recordset.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

namespace zv::gutschrift
{

void waehleMaster(QWidget* fenster)
{
    ui::runTrapped([fenster] {
        const std::optional<QString> pfad = dateiDialog(
            fenster, QStringLiteral("Master- Gutschrift auswählen"), QStringLiteral("*.gut"), false);
        // A cancelled dialog leaves the stored path as it was.
        if (!pfad)
            return;
        schreibeMasterpfad(*pfad);
        ui::warning(QStringLiteral("Formular ausgewählt und Pfad abgespeichert"));
    });
}

void druckeMasterFuerKunden(QWidget* fenster, db::Recordset* kunden)
{
    ui::runTrapped([fenster, kunden] {
        const std::optional<QString> master = liesMasterpfad();
        if (!master) {
            ui::information(QStringLiteral("Zuerst ein Master-Überweisung-Formular auswählen"));
            return;
        }
        G().Gutschrift_Pfad = *master;
        leseFormular(G().Gutschrift_Pfad, G().Master_Gutschrift);
        // Without a current record there are no fields to read. The pointer is null when the call
        // came from a main window that is no KundenInp.
        if (!kunden || kunden->AtBOF() || kunden->AtEOF()) {
            ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
            return;
        }
        // fuelleMaster() gets the customer's data through this function, by field position, so the
        // record set has to stay on the customer meanwhile.
        G().Gutschrift_Felder =
            fuelleMaster(G().Master_Gutschrift, [kunden](int position) { return kunden->field(position); });
        druckeKundenformular(fenster, G().Gutschrift_Felder);
    });
}

void druckeMasterFuerHauptfensterkunden(QWidget* fenster)
{
    // qobject_cast gives null for a window of another class; the request then ends in a message
    // instead of a print.
    auto* haupt = qobject_cast<KundenInp*>(Hauptfenster(fenster));
    druckeMasterFuerKunden(fenster, haupt ? haupt->Kunden_Recordset() : nullptr);
}

} // namespace zv::gutschrift
