#include "overviews/beleg_uebergabe.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/beleg_kunde.h"
#include "platform/ui/messages/message_box.h"

namespace zv::ueberblick
{

bool uebergibKundenDesBelegs(QWidget* parent, db::Database& db, const QString& kundennummer)
{
    G().Akt_Kundennummer = kundennummer;
    const std::vector<db::Row> kunden =
        db.query(QStringLiteral("SELECT * FROM \"Kunden_Tabelle\" WHERE \"Kundennummer\" = ? LIMIT 1"),
                 {kundennummer});
    if (kunden.empty()) {
        ui::information(QStringLiteral("Kundennummer nicht gefunden"));
        return false;
    }
    const db::Row& kunde = kunden.front();
    uebergibBelegkunde(belegkunde([&kunde](int position) { return kunde.value(position).toString(); },
                                  kunde.value(QStringLiteral("Preisgruppe")).toString()));
    // A picker closed without a choice hands over no discount.
    waehleBelegrabatt(parent, kunde.value(QStringLiteral("Rabatt1")).toString(),
                      kunde.value(QStringLiteral("Rabatt2")).toString(),
                      kunde.value(QStringLiteral("Rabatt3")).toString());
    return true;
}

} // namespace zv::ueberblick
