// The record form's opening of its rows: one session on the kind's rows, in the user's order.
#include "masterdata/form/satzformular.h"

#include "app/state/firm_session.h"
#include "masterdata/kinds/record_window_spec.h"
#include "platform/db/core/db_error.h"
#include "platform/ui/messages/error_box.h"

namespace zv
{

bool Satzformular::oeffneSitzung(const QString& ordnung, record::RecordHooks& hooks, const Oeffnung& weise)
{
    const auto oeffne = [&](const QString& sortierung) {
        vergissSpalten();
        makeSession(firmenDatenbank(),
                    recordWindowSpec(*boxen_.art, sortierung, weise.regeln, weise.suchmodus), hooks)
            .open();
    };
    const auto nachFehler = [&](bool ordnungAbgelehnt) {
        if (weise.verwerfenBeiFehler) {
            dropSession();
        } else if (ordnungAbgelehnt && weise.ohneOrdnungBeiFehler) {
            oeffne({});
        }
    };
    const bool offen = ui::runTrapped([&] {
        try {
            oeffne(ordnung);
        } catch (const db::DbError&) {
            nachFehler(true);
            throw;
        } catch (...) {
            nachFehler(false);
            throw;
        }
    });
    if (!offen && weise.verwerfenBeiFehler) {
        return false;
    }
    showCount();
    showCurrentRow();
    return offen;
}

} // namespace zv
