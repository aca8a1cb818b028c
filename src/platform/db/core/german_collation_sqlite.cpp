#include "platform/db/core/db_error.h"
#include "platform/db/core/german_collation.h"

#include <sqlite3.h>

namespace zv::db
{

void registerGermanCollation(sqlite3* handle)
{
    if (sqlite3_create_collation_v2(handle, kGermanCollation, SQLITE_UTF8, nullptr, &germanCollate,
                                    nullptr) != SQLITE_OK)
        throw DbError(err::General, QString::fromUtf8(sqlite3_errmsg(handle)));
}

} // namespace zv::db
