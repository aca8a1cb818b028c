/*
 * Turns SQLite result codes caused by the file's surroundings into a DbError that names the file.
 * The primary code picks the case, the extended code refines it, and an empty result leaves the
 * error to the caller.
 */
#include "platform/db/core/file_errors.h"

#include <sqlite3.h>

namespace zv::db::detail
{

std::optional<DbError> fileError(int extendedCode, const QString& file)
{
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY is 1544, and
    // 1544 & 0xFF is 8, SQLITE_READONLY. A plain primary code passes through unchanged.
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
        return DbError(
            err::DatabaseLocked,
            QStringLiteral("Datenbank ist gesperrt: Ein anderes Programm schreibt gerade in die Datei "
                           "'%1'. Es wurde nichts gespeichert. Warten Sie einen Augenblick, und "
                           "versuchen Sie es dann erneut.")
                .arg(file));
    case SQLITE_READONLY:
        // Needs the whole code, as the masked one no longer tells folder from file. Both texts
        // carry the same number, so callers that branch on it see one case.
        if (extendedCode == SQLITE_READONLY_DIRECTORY) {
            return DbError(
                err::ReadOnly,
                QStringLiteral("Aktualisieren nicht möglich. Der Ordner der Datenbank '%1' ist "
                               "schreibgeschützt, das Programm kann dort keine Hilfsdatei anlegen. "
                               "Es wurde nichts gespeichert.")
                    .arg(file));
        }
        return DbError(err::ReadOnly, QStringLiteral("Aktualisieren nicht möglich. Die Datenbank '%1' ist "
                                                     "schreibgeschützt. Es wurde nichts gespeichert.")
                                          .arg(file));
    case SQLITE_FULL:
        return DbError(
            err::DiskFull,
            QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger. Die Änderung an der "
                           "Datenbank '%1' wurde nicht gespeichert. Schaffen Sie Platz, und versuchen "
                           "Sie es dann erneut.")
                .arg(file));
    default:
        return std::nullopt;
    }
}

} // namespace zv::db::detail
