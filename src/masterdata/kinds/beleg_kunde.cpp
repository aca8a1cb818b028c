#include "masterdata/kinds/beleg_kunde.h"

#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/conversion_error.h"
#include "platform/format/numeric_text.h"

namespace zv
{

QString firmenLand()
{
    if (!G().FirmenDB)
        return {};
    return G()
        .FirmenDB
        ->scalar(QStringLiteral("SELECT \"F_Land\" FROM \"Firmendaten_Tabelle\" ORDER BY rowid LIMIT 1"))
        .toString();
}

Belegkunde belegkunde(const std::function<QString(int position)>& feld, const QString& preisgruppe)
{
    const QString eigenesLand = firmenLand();
    return {.kundennummer = feld(kunden::Kundennummer),
            .lieferanschrift = kunden::anschriftZeilen(feld(1), feld(2), feld(3), feld(4), feld(5), feld(6),
                                                       feld(7), eigenesLand),
            .rechnungsanschrift = kunden::anschriftZeilen(feld(8), feld(9), feld(10), feld(11), feld(12),
                                                          feld(13), feld(14), eigenesLand),
            .preisgruppe = preisgruppe.isEmpty() ? 0 : format::CInt(preisgruppe)};
}

bool waehleBelegrabatt(QWidget* parent, const QString& rabatt1, const QString& rabatt2,
                       const QString& rabatt3)
{
    GlobalState& g = G();
    g.Auswahl_Rabatt.clear();
    if (rabatt1.isEmpty())
        return true;
    if (rabatt2.isEmpty() && rabatt3.isEmpty()) {
        g.Auswahl_Rabatt = rabatt1;
        return true;
    }
    g.Kunden_Rabatt1 = rabatt1;
    g.Kunden_Rabatt2 = rabatt2;
    g.Kunden_Rabatt3 = rabatt3;
    // The picker writes "0" for no discount; closed by its frame it leaves the empty text.
    if (!openWindow(QStringLiteral("RabattAusw"), parent))
        return true;
    if (g.Auswahl_Rabatt.isEmpty())
        return false;
    const auto wert = format::parseNumber(g.Auswahl_Rabatt);
    if (!wert)
        throw format::ConversionError(format::err::TypeMismatch);
    if (*wert == 0.0)
        g.Auswahl_Rabatt.clear();
    return true;
}

void stempleLetzteBestellung(db::Recordset& kunden, const QDate& tag)
{
    kunden.Edit();
    try {
        kunden.setField(kunden::LBestellung, tag);
        kunden.Update();
    } catch (...) {
        kunden.CancelUpdate();
        throw;
    }
}

} // namespace zv
