#include "platform/db/file_state.h"

#include <sqlite3.h>

namespace zv::db::detail
{

FileState FileState::of(sqlite3* handle)
{
    FileState state;
    state.changes = sqlite3_total_changes64(handle);
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &state.dataVersion);
    return state;
}

} // namespace zv::db::detail
