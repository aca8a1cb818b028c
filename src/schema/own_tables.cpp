#include "schema/own_tables.h"

#include "platform/db/core/column_rules.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "schema/table_shapes.h"

namespace zv::schema
{
namespace
{

using namespace shapes;

const zv::db::TableDef& mandateTable()
{
    static const zv::db::TableDef table{
        "Mandat_Tabelle",
        {{"Kundennummer", Text, 15}, {"Mandatsreferenz", Text, 35}, {"Mandatsdatum", Date, 0}},
        {{"Mandat_Index", "Kundennummer", Unique}}};
    return table;
}

const std::vector<zv::db::FieldDef>& paymentRowMandate()
{
    static const std::vector<zv::db::FieldDef> fields = {{"Mandatsreferenz", Text, 35},
                                                         {"Mandatsdatum", Date, 0}};
    return fields;
}

QString paymentTable()
{
    return QStringLiteral("DTA_Erfassung_Tabelle");
}

bool hasField(const zv::db::Database& db, const QString& table, const QString& field)
{
    for (const zv::db::FieldDef& f : db.tableFields(table)) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The payment table's mandate fields that it lacks; none without the table.
std::vector<zv::db::FieldDef> missingPaymentFields(const zv::db::Database& db)
{
    std::vector<zv::db::FieldDef> missing;
    if (!db.tableExists(paymentTable()))
        return missing;
    for (const zv::db::FieldDef& field : paymentRowMandate()) {
        if (!hasField(db, paymentTable(), field.name))
            missing.push_back(field);
    }
    return missing;
}

} // namespace

void addOwnTables(zv::db::Database& db)
{
    if (db.tableExists(mandateTable().name) && missingPaymentFields(db).empty())
        return;
    zv::db::Transaction transaction(db);
    if (!db.tableExists(mandateTable().name)) {
        db.createTable({mandateTable().name, mandateTable().fields, {}});
        for (const zv::db::IndexDef& index : mandateTable().indexes)
            db.createIndex(mandateTable().name, index);
    }
    for (const zv::db::FieldDef& field : missingPaymentFields(db)) {
        const QString column = zv::db::quotedName(field.name);
        db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4")
                       .arg(zv::db::quotedName(paymentTable()), column, zv::db::detail::declaredType(field),
                            zv::db::detail::columnConstraints(field, column)));
    }
    transaction.commit();
}

void updateOwnTables(zv::db::Database& db)
{
    try {
        addOwnTables(db);
    } catch (const zv::db::DbError&) {
        // Left as it is.
    }
}

} // namespace zv::schema
