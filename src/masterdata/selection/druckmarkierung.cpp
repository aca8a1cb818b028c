#include "masterdata/selection/druckmarkierung.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

namespace zv
{

int markiere(db::Database& firma, const MasterDataKind& art, const QStringList& schluessel)
{
    const QString tabelle = db::quotedName(art.table);
    db::Transaction transaktion(firma);
    // Every mark that is not 0 (Null included) becomes 0; written as three ranges so that the
    // index on the mark finds the few marked rows instead of a walk over the table.
    firma.execute(QStringLiteral("UPDATE ") + tabelle +
                  QStringLiteral(" SET \"Statist1\" = 0 WHERE \"Statist1\" IS NULL OR \"Statist1\" < 0 "
                                 "OR \"Statist1\" > 0"));
    int markiert = 0;
    const QString setzen = QStringLiteral("UPDATE ") + tabelle +
                           QStringLiteral(" SET \"Statist1\" = 1 WHERE ") + db::quotedName(art.keyField) +
                           QStringLiteral(" = ?");
    for (const QString& nummer : schluessel) {
        if (!nummer.isEmpty())
            markiert += firma.execute(setzen, {nummer});
    }
    transaktion.commit();
    return markiert;
}

} // namespace zv
