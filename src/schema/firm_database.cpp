#include "schema/firm_database.h"

#include "platform/db/core/db_error.h"
#include "schema/file_under_construction.h"
#include "schema/schema_tables.h"

namespace zv::schema
{

void createTables(zv::db::Database& db, const std::vector<zv::db::TableDef>& tables)
{
    for (const zv::db::TableDef& table : tables) {
        db.createTable({table.name, table.fields, {}});
        for (const zv::db::IndexDef& index : table.indexes)
            db.createIndex(table.name, index);
    }
}

void createExtraIndexes(zv::db::Database& db)
{
    for (const ExtraIndex& extra : extraIndexes())
        db.createIndex(extra.table, extra.index, true);
}

void updateExtraIndexes(zv::db::Database& db)
{
    try {
        // The usual case, a file whose indexes are up to date, is told by one reading of its schema.
        std::vector<std::pair<QString, zv::db::IndexDef>> wanted;
        for (const ExtraIndex& extra : extraIndexes())
            wanted.emplace_back(extra.table, extra.index);
        if (db.extraIndexesInPlace(wanted))
            return;
        zv::db::Transaction transaction(db);
        for (const ExtraIndex& extra : extraIndexes()) {
            if (db.tableExists(extra.table))
                db.ensureExtraIndex(extra.table, extra.index);
        }
        transaction.commit();
    } catch (const zv::db::DbError&) {
        // Left as it is: every read works without them.
    }
}

void Erstelle_Zusatztabellen(zv::db::Database& NeueDB)
{
    createTables(NeueDB, additionalTables());
}

namespace
{

zv::db::Database build(const FileUnderConstruction& file, const std::vector<zv::db::TableDef>& tables,
                       const QStringList& customerCaptions,
                       const std::function<void(detail::BuildStep)>& reached)
{
    zv::db::Database db = zv::db::Database::create(file.buildingPath());
    zv::db::Transaction transaction(db);
    createTables(db, tables);
    if (reached)
        reached(detail::BuildStep::TablesCreated);
    createExtraIndexes(db);
    Init_Standardwerte(db, customerCaptions);
    transaction.commit();
    return db;
}

} // namespace

zv::db::Database buildFirmDatabase(const FileUnderConstruction& file, const QStringList& customerCaptions)
{
    return build(file, firmDatabaseTables(), customerCaptions, {});
}

namespace detail
{

zv::db::Database createFirmDatabase(const QString& path, const std::vector<zv::db::TableDef>& tables,
                                    const QStringList& customerCaptions,
                                    const std::function<void(BuildStep)>& reached)
{
    FileUnderConstruction file(path);
    build(file, tables, customerCaptions, reached).close();
    if (reached)
        reached(BuildStep::Complete);
    file.putInPlace();
    return zv::db::Database::open(path);
}

} // namespace detail

zv::db::Database createFirmDatabase(const QString& path, const QStringList& customerCaptions)
{
    return detail::createFirmDatabase(path, firmDatabaseTables(), customerCaptions);
}

} // namespace zv::schema
