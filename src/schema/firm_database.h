#pragma once

// Creation of a firm database: its 77 tables with their indexes, and its default rows.

#include "platform/db/database/database.h"
#include "platform/db/core/table_def.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zv::schema
{

class FileUnderConstruction;

// The captions of the eight renameable customer fields as the program starts with them.
const QStringList& startupCustomerCaptions();

// Creates the tables in the given order, each with its fields and then its indexes.
void createTables(zv::db::Database& db, const std::vector<zv::db::TableDef>& tables);

// Adds the indexes of our own (extraIndexes()) to a database that holds all firm tables.
void createExtraIndexes(zv::db::Database& db);
// Brings the indexes of our own of a firm database made by an earlier version up to date (adds the
// missing ones, builds those of another shape again). They only speed up reading, so a file that
// cannot take them (read-only, locked, or not holding every firm table) is used as it is.
void updateExtraIndexes(zv::db::Database& db);

// Appends the twenty further tables of a firm database to the database under construction.
void Erstelle_Zusatztabellen(zv::db::Database& NeueDB);

// Writes the default rows of a new firm database, in their order, as one unit: all or none.
// `customerCaptions` are the captions of the eight renameable customer fields the new
// database takes over (the captions of the firm open before, or the start-up captions);
// a missing entry takes its start-up caption. Throws zv::db::DbError.
void Init_Standardwerte(zv::db::Database& db,
                        const QStringList& customerCaptions = startupCustomerCaptions());

// Creates a firm database file at `path` with all tables, indexes and default rows and returns
// it open. All or nothing: the file is built under a hidden name beside `path` and renamed to
// `path` only when it is complete, so `path` never holds a half-made database, even when the
// program is killed; on a failure the half-made file is removed and the error (zv::db::DbError)
// passes to the caller. An existing file is never touched: error 3204.
zv::db::Database createFirmDatabase(const QString& path,
                                    const QStringList& customerCaptions = startupCustomerCaptions());

// A firm database as createFirmDatabase makes it, under the building name of `file` and returned
// open there, not yet in place: the caller fills it, closes it and puts it in place, or drops it
// with `file`. Throws zv::db::DbError.
zv::db::Database buildFirmDatabase(const FileUnderConstruction& file,
                                   const QStringList& customerCaptions = startupCustomerCaptions());

// The error number for a database file that exists already.
inline constexpr int DatabaseAlreadyExists = 3204;

namespace detail
{
// The points of a creation at which `reached` is called.
enum class BuildStep {
    TablesCreated, // the tables exist, nothing is committed yet
    Complete,      // the database is complete and closed, not yet put in place
};
// createFirmDatabase with the table definitions given and a call at each step: lets tests make a
// creation fail or stop half-way.
zv::db::Database createFirmDatabase(const QString& path, const std::vector<zv::db::TableDef>& tables,
                                    const QStringList& customerCaptions,
                                    const std::function<void(BuildStep)>& reached = {});
} // namespace detail

} // namespace zv::schema
