/*
 * Reads and rewrites Bankname_Tabelle by column number, so array position i and column i must stay
 * in step.
 */
#include "banking/banks/firmenbanken_tabelle.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

#include <QVariantList>

namespace zv::banking
{

int banknamenFeldgroesse(int position)
{
    static constexpr int groessen[] = {50, 11, 34};
    // Position 7 gives 7 % 3 = 1 and so 11, the BIC of bank 3.
    return groessen[position % 3];
}

Banknamen liesBanknamen(db::Database& firma)
{
    Banknamen werte{};
    const auto rs = firma.openTable(QStringLiteral("Bankname_Tabelle"));
    if (rs->RecordCount() == 0)
        return werte;
    rs->MoveFirst();
    for (int i = 0; i < Banknamen_Felder; ++i) {
        const QVariant wert = rs->field(i);
        if (!wert.isNull())
            werte[std::size_t(i)] = wert.toString();
    }
    return werte;
}

void speichereBanknamen(db::Database& firma, const Banknamen& werte)
{
    db::Transaction transaktion(firma);
    // Emptying the table first keeps it at one row, so the MoveFirst in liesBanknamen lands on the
    // row written here.
    firma.execute(QStringLiteral("DELETE FROM Bankname_Tabelle"));
    const auto rs = firma.openTable(QStringLiteral("Bankname_Tabelle"));
    rs->AddNew();
    for (int i = 0; i < Banknamen_Felder; ++i) {
        const QString& text = werte[std::size_t(i)];
        // Null on writing and empty text on reading are counterparts: an empty text comes back
        // empty.
        rs->setField(i, text.isEmpty() ? QVariant() : QVariant(text));
    }
    rs->Update();
    transaktion.commit();
}

} // namespace zv::banking
