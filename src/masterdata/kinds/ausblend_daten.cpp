#include "masterdata/kinds/ausblend_daten.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

namespace zv
{

QList<bool> leseAusblendmarken(db::Database& db, const QString& tabelle)
{
    QList<bool> marken;
    const auto zeilen =
        db.query(QStringLiteral("SELECT Ausblenden FROM %1 ORDER BY rowid").arg(db::quotedName(tabelle)));
    for (const db::Row& zeile : zeilen) {
        marken << (zeile.value(0).toInt() == 1);
    }
    return marken;
}

void schreibeAusblendmarken(db::Database& db, const QString& tabelle, const QList<bool>& marken)
{
    db::Transaction transaktion(db);
    db.execute(QStringLiteral("DELETE FROM %1").arg(db::quotedName(tabelle)));
    const QString einfuegen =
        QStringLiteral("INSERT INTO %1 (Ausblenden) VALUES (?)").arg(db::quotedName(tabelle));
    for (const bool markiert : marken) {
        db.execute(einfuegen, {markiert ? 1 : 0});
    }
    transaktion.commit();
}

} // namespace zv
