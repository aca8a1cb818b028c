// The program's German collation as a loadable SQLite extension, so that the sqlite3 tool can
// check, repair and change a firm file: ".load zv_collation" (see README.md of the project).
#include "platform/db/core/german_collation.h"

#include <sqlite3ext.h>

SQLITE_EXTENSION_INIT1

// SQLite derives this name from the file name "zv_collation".
extern "C" __attribute__((visibility("default"))) int
sqlite3_zvcollation_init(sqlite3* handle, char** error, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    const int rc = sqlite3_create_collation_v2(handle, zv::db::kGermanCollation, SQLITE_UTF8, nullptr,
                                               &zv::db::germanCollate, nullptr);
    if (rc != SQLITE_OK && error)
        *error = sqlite3_mprintf("%s", sqlite3_errmsg(handle));
    return rc;
}
