#pragma once

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

// Raw SQLite for the raw side of a benchmark: statements written without the program's layers,
// run on the program's connection (its collation is registered there), and the rows a window
// reads by id, every field of them, in blocks as the program's record sets read them.
namespace zv::bench
{

// A statement of the raw side prepared; the benchmark stops with SQLite's message when it cannot be.
inline sqlite3_stmt* vorbereiten(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    return stmt;
}

// SQL of the raw side run; the benchmark stops with SQLite's message when it fails.
inline void ausfuehren(sqlite3* db, const char* sql)
{
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &fehler) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", fehler);
        std::exit(1);
    }
}

class RohLesen
{
  public:
    static constexpr int Block = 64; // rows per read by id

    RohLesen(sqlite3* db, const std::string& tabelle) : db_(db)
    {
        std::string block = "SELECT * FROM " + tabelle + " WHERE rowid IN (?";
        for (int i = 1; i < Block; ++i) {
            block += ",?";
        }
        block_ = prepare(block + ")");
    }
    ~RohLesen()
    {
        for (sqlite3_stmt* stmt : statements_) {
            sqlite3_finalize(stmt);
        }
    }
    RohLesen(const RohLesen&) = delete;
    RohLesen& operator=(const RohLesen&) = delete;

    // A statement kept until the end (finalized with the reader).
    sqlite3_stmt* prepare(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db_), sql.c_str());
            std::exit(1);
        }
        statements_.push_back(stmt);
        return stmt;
    }
    static void bindeText(sqlite3_stmt* stmt, int index, const std::string& text)
    {
        sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    // The first column of every row as a number (ids, counts); the statement is reset afterwards.
    // `jede` sees each row.
    template <typename Jede = void (*)(sqlite3_stmt*)>
    static std::vector<sqlite3_int64> zahlen(
        sqlite3_stmt* stmt, Jede jede = [](sqlite3_stmt*) {})
    {
        std::vector<sqlite3_int64> werte;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            werte.push_back(sqlite3_column_int64(stmt, 0));
            jede(stmt);
        }
        sqlite3_reset(stmt);
        return werte;
    }
    // Every field of the rows with these ids, up to 64 per statement; `jede` sees each row.
    template <typename Jede = void (*)(sqlite3_stmt*)>
    void zeilen(
        const std::vector<sqlite3_int64>& ids, Jede jede = [](sqlite3_stmt*) {})
    {
        for (std::size_t ab = 0; ab < ids.size(); ab += Block) {
            for (int i = 0; i < Block; ++i) {
                if (ab + std::size_t(i) < ids.size()) {
                    sqlite3_bind_int64(block_, i + 1, ids[ab + std::size_t(i)]);
                } else {
                    sqlite3_bind_null(block_, i + 1);
                }
            }
            while (sqlite3_step(block_) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(block_); ++i) {
                    sqlite3_column_text(block_, i);
                }
                jede(block_);
            }
            sqlite3_reset(block_);
        }
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* block_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

} // namespace zv::bench
