/*
 * Reads, stores and deletes saved filters, and checks whether the two criteria rows of a filter
 * are complete.
 */
#include "masterdata/selection/filter_daten.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

namespace zv
{

std::vector<GespeicherterFilter> leseFilter(db::Database& db, const QString& tabelle)
{
    std::vector<GespeicherterFilter> filter;
    const auto zeilen =
        db.query(QStringLiteral("SELECT Beschreibung, Filter_Str, Ident_Nr FROM %1 ORDER BY rowid")
                     .arg(db::quotedName(tabelle)));
    for (const db::Row& zeile : zeilen) {
        filter.push_back({zeile.value(0).toString(), zeile.value(1).toString(), zeile.value(2).toLongLong()});
    }
    return filter;
}

// The insert itself finds the free number: with 1, 2 and 4 taken, two attempts fail as duplicates
// and 3 is stored and returned. This needs Ident_Nr to be unique in the table, or 1 would be
// accepted each time. Other errors leave the loop at once.
qint64 speichereFilter(db::Database& db, const QString& tabelle, const QString& beschreibung,
                       const QString& bedingung)
{
    const QString sql = QStringLiteral("INSERT INTO %1 (Beschreibung, Filter_Str, Ident_Nr) VALUES (?, ?, ?)")
                            .arg(db::quotedName(tabelle));
    // Tries the numbers from 1 up while the number is taken.
    for (qint64 n = 1;; ++n) {
        try {
            db.execute(sql, {beschreibung, bedingung, n});
            return n;
        } catch (const db::DbError& error) {
            if (error.number() != db::err::DuplicateKey) {
                throw;
            }
        }
    }
}

void loescheFilter(db::Database& db, const QString& tabelle, qint64 nummer)
{
    // A number that no row has deletes nothing and raises no error here.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE Ident_Nr = ?").arg(db::quotedName(tabelle)), {nummer});
}

// The first row is judged first, so 1 is returned when both are incomplete. A second row without a
// field counts as unused, even with an operator or a value in it. Values are not trimmed, so a
// blank counts as a value.
int unvollstaendigeFilterzeile(const KriteriumZeile& erste, const KriteriumZeile& zweite)
{
    const auto vollstaendig = [](const KriteriumZeile& zeile) {
        return !zeile.feld.isEmpty() && !zeile.op.isEmpty() && !zeile.wert.isEmpty();
    };
    if (!vollstaendig(erste)) {
        return 1;
    }
    if (!zweite.feld.isEmpty() && !vollstaendig(zweite)) {
        return 2;
    }
    return 0;
}

} // namespace zv
