#include "platform/db/core/file_state.h"

#include <sqlite3.h>

namespace zv::db::detail
{

FileState FileState::of(sqlite3* handle)
{
    FileState state;
    state.changes = sqlite3_total_changes64(handle);
    // No name stands for the main database: SQLite then skips looking the name up, which costs more
    // than the rest of this check (done for every field read).
    sqlite3_file_control(handle, nullptr, SQLITE_FCNTL_DATA_VERSION, &state.dataVersion);
    return state;
}

} // namespace zv::db::detail
