#include "banking/transfers/master_ueberweisung.h"

#include "app/KundenInp.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/prints/main_report_control.h"
#include "app/state/global_state.h"
#include "banking/transfers/buchungs_fuellung.h"
#include "banking/transfers/gutschrift_datei.h"
#include "banking/transfers/master_fuellung.h"
#include "banking/transfers/zahlschein_druck.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace zv::gutschrift
{
namespace
{

// Without "MASTER1.PRF" no master form is chosen; a master form named there that is gone is named.
QString masterFehltText(const std::optional<QString>& master)
{
    const QString text = QStringLiteral("Master -Datei nicht gefunden");
    if (!master)
        return text;
    return text + QStringLiteral(": „") + QDir::toNativeSeparators(*master) + QStringLiteral("“");
}

} // namespace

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

bool leseMaster()
{
    const std::optional<QString> master = liesMasterpfad();
    if (!master)
        return false;
    G().Gutschrift_Pfad = *master;
    leseFormular(G().Gutschrift_Pfad, G().Master_Gutschrift);
    return true;
}

void druckeMasterFuerKunden(QWidget* fenster, db::Recordset* kunden)
{
    ui::runTrapped([fenster, kunden] {
        if (!leseMaster()) {
            ui::information(QStringLiteral("Zuerst ein Master-Überweisung-Formular auswählen"));
            return;
        }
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

void druckeMasterFuerBuchung(const kasse::Kassenbuchlage& lage)
{
    ui::runTrapped([&lage] {
        const std::optional<Ueberweisungsbuchung> buchung =
            lage.identNr && lage.jahr.offen() ? liesUeberweisungsbuchung(lage.jahr.datenbank(), *lage.identNr)
                                              : std::nullopt;
        if (!buchung) {
            ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
            return;
        }
        if (const std::optional<QString> grund = keineUeberweisungWeil(*buchung)) {
            ui::warning(*grund);
            return;
        }
        const std::optional<QString> master = liesMasterpfad();
        if (!master || !QFileInfo::exists(*master)) {
            ui::showMessage({.text = masterFehltText(master)});
            return;
        }
        G().Gutschrift_Pfad = *master;
        leseFormular(G().Gutschrift_Pfad, G().Master_Gutschrift);
        G().Gutschrift_Felder = fuelleMasterFuerBuchung(
            G().Master_Gutschrift, *buchung, liesEmpfaengerkonto(lage.firmenDB, buchung->empfVendr),
            G().Firmenbanken, G().Homewaehrung);
        druckeBuchungsformular(lage.fenster, G().Gutschrift_Felder);
    });
}

} // namespace zv::gutschrift
