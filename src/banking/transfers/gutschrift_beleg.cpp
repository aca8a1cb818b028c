#include "banking/transfers/gutschrift_beleg.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/format_mask.h"

namespace zv::gutschrift
{
namespace
{
bool istNull(const QVariant& wert)
{
    return !wert.isValid() || wert.isNull();
}
} // namespace

void uebernimmBeleg(db::Database& datenbank, const QString& belegnummer, Formularfelder& felder)
{
    std::unique_ptr<db::Recordset> belege = datenbank.openTable(QStringLiteral("Rechnung_Tabelle"));
    belege->setIndex(QStringLiteral("Rechnungsnummer_Index"));
    belege->Seek(QStringLiteral("="), {belegnummer});
    if (belege->NoMatch())
        return;
    const QVariant waehrung = belege->field(QStringLiteral("Währung"));
    if (!istNull(waehrung)) {
        felder[Waehrung] = waehrung.toString();
        const QVariant brutto = belege->field(QStringLiteral("SummeBrutto"));
        if (!istNull(brutto))
            felder[Betrag] = format::Format(brutto.toString(), QStringLiteral("#,##0.00"));
    }
    const QVariant nummer = belege->field(QStringLiteral("Rechnungsnummer"));
    if (!istNull(nummer) && felder[Verwzweck1].isEmpty())
        felder[Verwzweck1] = QStringLiteral("Rechnungs-Nr. ") + nummer.toString();
    const QVariant kunde = belege->field(QStringLiteral("Kundennummer"));
    if (!istNull(kunde) && felder[Verwzweck2].isEmpty())
        felder[Verwzweck2] = QStringLiteral("Kunden-Nr. ") + kunde.toString();
}

} // namespace zv::gutschrift
