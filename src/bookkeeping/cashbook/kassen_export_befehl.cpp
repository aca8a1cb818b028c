#include "bookkeeping/cashbook/kassen_export_befehl.h"

#include "app/state/firm_session.h"
#include "app/dialogs/frmDlgOpen.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/store/kassen_export.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv::kasse
{

bool exportiereBuchungen(const Exportbefehl& befehl, QWidget* parent)
{
    if (!requireFirm())
        return false;
    const std::optional<Auswahlergebnis> auswahl =
        waehleZeitraum(auswahlanfrage(Auswahldialog::DatumAusw2), parent);
    if (!auswahl)
        return false;
    const Exportauftrag auftrag{.datumVon = auswahl->datumVon,
                                .datumBis = auswahl->datumBis,
                                .kasseBank = auswahl->kasseBank,
                                .trenner = befehl.trenner};
    Exportergebnis ergebnis;
    try {
        const QString einwand = pruefeKassenExport(*befehl.offen, auftrag);
        if (einwand == QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt")) {
            ui::warning(einwand);
            return false;
        }
        if (!einwand.isEmpty()) {
            ui::information(einwand);
            return false;
        }
        const std::optional<QString> pfad = dateiDialog(parent, QStringLiteral("Textdatei speichern unter"),
                                                        QStringLiteral("*.txt;*.csv"), true);
        if (!pfad)
            return false;
        ergebnis = schreibeKassenExport(*pfad, firmenDatenbank(), *befehl.offen, auftrag, G().Firmenbanken);
    } catch (...) {
        Fehler_Anzeigen();
        return false;
    }
    ui::information(exportMeldung(ergebnis));
    return true;
}

} // namespace zv::kasse
