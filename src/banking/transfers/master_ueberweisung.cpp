#include "banking/transfers/master_ueberweisung.h"

#include "app/KundenInp.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/prints/main_report_control.h"
#include "banking/transfers/gutschrift_datei.h"
#include "banking/transfers/master_fuellung.h"
#include "banking/transfers/zahlschein_druck.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv::gutschrift
{

void waehleMaster(QWidget* fenster)
{
    ui::runTrapped([fenster] {
        const std::optional<QString> pfad = dateiDialog(
            fenster, QStringLiteral("Master- Gutschrift auswählen"), QStringLiteral("*.gut"), false);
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
        if (!kunden || kunden->AtBOF() || kunden->AtEOF()) {
            ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
            return;
        }
        G().Gutschrift_Felder =
            fuelleMaster(G().Master_Gutschrift, [kunden](int position) { return kunden->field(position); });
        druckeKundenformular(fenster, G().Gutschrift_Felder);
    });
}

void druckeMasterFuerHauptfensterkunden(QWidget* fenster)
{
    auto* haupt = qobject_cast<KundenInp*>(Hauptfenster(fenster));
    druckeMasterFuerKunden(fenster, haupt ? haupt->Kunden_Recordset() : nullptr);
}

} // namespace zv::gutschrift
