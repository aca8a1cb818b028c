#include "schema/firm_database.h"

#include "schema/schema_tables.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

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

void Erstelle_Zusatztabellen(zv::db::Database& NeueDB)
{
    createTables(NeueDB, additionalTables());
}

namespace
{

// Removes the database file that a creation made, with SQLite's side files, unless the creation
// was completed. Declared before the database, so the database is closed when it acts.
class RemoveUnlessCompleted
{
  public:
    explicit RemoveUnlessCompleted(QString path) : path_(std::move(path)) {}
    ~RemoveUnlessCompleted()
    {
        if (completed_)
            return;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(path_ + QLatin1String(suffix));
    }
    RemoveUnlessCompleted(const RemoveUnlessCompleted&) = delete;
    RemoveUnlessCompleted& operator=(const RemoveUnlessCompleted&) = delete;
    void completed() { completed_ = true; }

  private:
    QString path_;
    bool completed_ = false;
};

} // namespace

namespace detail
{

zv::db::Database createFirmDatabase(const QString& path, const std::vector<zv::db::TableDef>& tables,
                                    const QStringList& customerCaptions)
{
    if (QFileInfo::exists(path))
        throw zv::db::DbError(DatabaseAlreadyExists, QStringLiteral("Database already exists."));
    RemoveUnlessCompleted cleanup(path);
    zv::db::Database db = zv::db::Database::create(path);
    {
        zv::db::Transaction transaction(db);
        createTables(db, tables);
        createExtraIndexes(db);
        Init_Standardwerte(db, customerCaptions);
        transaction.commit();
    }
    cleanup.completed();
    return db;
}

} // namespace detail

zv::db::Database createFirmDatabase(const QString& path, const QStringList& customerCaptions)
{
    return detail::createFirmDatabase(path, firmDatabaseTables(), customerCaptions);
}

} // namespace zv::schema
