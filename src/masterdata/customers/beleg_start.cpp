#include "masterdata/customers/beleg_start.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/beleg_kunde.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv
{

std::optional<QDate> starteKundenbeleg(QWidget* parent, db::Recordset& kunden, bool angebot)
{
    if (!angebot && kunden.field(QStringLiteral("Kunde_Sperren")).toInt() == 1) {
        ui::showMessage({.text = QStringLiteral("Nicht möglich, Kunde ist gesperrt !"),
                         .icon = ui::MessageIcon::Warning});
        return std::nullopt;
    }
    uebergibBelegkunde(belegkunde(
        [&kunden](int position) { return kunden.field(customerKind().fieldName(position)).toString(); },
        kunden.field(QStringLiteral("Preisgruppe")).toString()));
    // Closed without a choice, the discount picker cancels the start of the document.
    if (!waehleBelegrabatt(parent, kunden.field(QStringLiteral("Rabatt1")).toString(),
                           kunden.field(QStringLiteral("Rabatt2")).toString(),
                           kunden.field(QStringLiteral("Rabatt3")).toString())) {
        return std::nullopt;
    }
    uebergibNeuenBeleg(angebot ? 1 : 2);
    G().Dialog_Ergebnis = 0;
    if (!openWindow(QStringLiteral("BestellInp"), parent)) {
        ui::showMessage({.text = QString::fromUtf8(nichtVerfuegbar::Belegerfassung),
                         .icon = ui::MessageIcon::Information});
        return std::nullopt;
    }
    if (G().Dialog_Ergebnis == 0) {
        return std::nullopt;
    }
    // The customer keeps the date of his last quote or order.
    const QDate heute = runtime::heute();
    stempleLetzteBestellung(kunden, heute);
    return heute;
}

void kundenbeleg(QWidget* parent, db::Recordset* kunden, bool angebot,
                 const std::function<void(const QDate& tag)>& gestempelt)
{
    ui::runTrapped([&] {
        if (!kunden || kunden->RecordCount() == 0 || kunden->AtBOF() || kunden->AtEOF()) {
            ui::showMessage(
                {.text = QStringLiteral("Zuerst ein Kunde auswählen"), .icon = ui::MessageIcon::Warning});
            return;
        }
        if (const std::optional<QDate> tag = starteKundenbeleg(parent, *kunden, angebot)) {
            gestempelt(*tag);
            openWindow(QStringLiteral("Formausw3"), parent);
        }
    });
}

} // namespace zv
