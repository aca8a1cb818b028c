#include "support/column_order.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

#include <QStringList>

namespace zv::test
{

void kehreSpaltenUm(db::Database& db, const QString& tabelle)
{
    QStringList spalten;
    QStringList definitionen;
    for (const db::Row& zeile :
         db.query(QStringLiteral("PRAGMA table_info(%1)").arg(db::quotedName(tabelle)))) {
        const QString name = db::quotedName(zeile.value(1).toString());
        spalten.prepend(name);
        definitionen.prepend(name + QLatin1Char(' ') + zeile.value(2).toString());
    }
    QStringList indexe;
    for (const db::Row& zeile : db.query(
             QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql "
                            "IS NOT NULL"),
             {tabelle})) {
        indexe << zeile.value(0).toString();
    }
    const QString alt = db::quotedName(tabelle + QStringLiteral("_alt"));
    db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(db::quotedName(tabelle), alt));
    db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(db::quotedName(tabelle), definitionen.join(", ")));
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                   .arg(db::quotedName(tabelle), spalten.join(", "), alt));
    db.execute(QStringLiteral("DROP TABLE %1").arg(alt));
    for (const QString& index : indexe) {
        db.execute(index);
    }
}

} // namespace zv::test
