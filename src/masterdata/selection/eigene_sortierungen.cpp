/*
 * Reads own sort orders from a sort table, either all of them or the fields of one found by its
 * description. Both queries turn their rows into field lists through felderAb.
 */
#include "masterdata/selection/eigene_sortierungen.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

namespace zv
{

namespace
{
// The result has five entries in any case, with Null as an empty text. erstes skips leading
// columns: 1 when the description is selected as well, 0 when only the names are.
QStringList felderAb(const db::Row& zeile, int erstes)
{
    QStringList felder;
    for (int i = erstes; i < erstes + 5; ++i) {
        felder << zeile.value(i).toString();
    }
    return felder;
}
} // namespace

std::vector<EigeneSortierung> leseSortierungen(db::Database& db, const QString& tabelle)
{
    std::vector<EigeneSortierung> sortierungen;
    // A table name cannot be bound as a parameter, so it is quoted and put into the text.
    const auto zeilen = db.query(
        QStringLiteral("SELECT Beschreibung, Name1, Name2, Name3, Name4, Name5 FROM %1 ORDER BY rowid")
            .arg(db::quotedName(tabelle)));
    for (const db::Row& zeile : zeilen) {
        sortierungen.push_back({zeile.value(0).toString(), felderAb(zeile, 1)});
    }
    return sortierungen;
}

std::optional<QStringList> sortierfelder(db::Database& db, const QString& tabelle,
                                         const QString& beschreibung)
{
    const auto zeilen = db.query(QStringLiteral("SELECT Name1, Name2, Name3, Name4, Name5 FROM %1 WHERE "
                                                "Beschreibung = ? ORDER BY rowid LIMIT 1")
                                     .arg(db::quotedName(tabelle)),
                                 {beschreibung});
    // No row gives nullopt, which differs from a stored order whose fields are all empty.
    if (zeilen.empty()) {
        return std::nullopt;
    }
    return felderAb(zeilen.front(), 0);
}

} // namespace zv
