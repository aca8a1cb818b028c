#include "app/dialogs/check_postleitzahl.h"

#include "app/dialogs/OrtAusw.h"
#include "app/state/global_state.h"
#include "app/state/postal_code_database.h"
#include "platform/format/numeric_text.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{

void Check_Postleitzahl(const QString& land, const QString& postleitzahl, QWidget* parent)
{
    G().Auswahl_Ort.clear();
    try {
        if (land.isEmpty() || postleitzahl.isEmpty() || !format::IsNumeric(postleitzahl)) {
            return;
        }
        const std::int32_t plz = format::CLng(postleitzahl);
        const std::vector<QVariant> orte = orteZurPostleitzahl(land, plz);
        if (orte.size() == 1) {
            G().Auswahl_Ort = orte.front().toString().trimmed();
        } else if (orte.size() >= 2) {
            G().Auswahl_Land = land;
            G().Auswahl_Plz = postleitzahl;
            OrtAusw auswahl(parent);
            ui::execModal(auswahl);
        }
    } catch (...) {
        Fehler_Anzeigen();
        ui::showMessage(
            {.text = QStringLiteral("Funktion Check_Postleitzahl"), .icon = ui::MessageIcon::Information});
    }
}

std::optional<QString> ortZurPostleitzahl(const QString& land, const QString& postleitzahl, QWidget* parent)
{
    const QString l = land.trimmed();
    const QString plz = postleitzahl.trimmed();
    if (l.isEmpty() || plz.isEmpty())
        return std::nullopt;
    Check_Postleitzahl(l, plz, parent);
    if (G().Auswahl_Ort.isEmpty())
        return std::nullopt;
    return G().Auswahl_Ort;
}

} // namespace zv
