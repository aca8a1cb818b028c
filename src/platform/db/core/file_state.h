#pragma once

#include <cstdint>

struct sqlite3;

namespace zv::db::detail
{

// What a connection knows about changes to its file: rows it changed itself and the version of
// the file that SQLite last saw. Data read earlier is still right while both are unchanged.
struct FileState {
    std::int64_t changes = -1;
    std::uint32_t dataVersion = 0;

    static FileState of(sqlite3* handle);
    bool operator==(const FileState&) const = default;
};

} // namespace zv::db::detail
