#include "raw_cases.h"

#include "platform/db/german_collation.h"
#include "platform/db/jet_condition.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

namespace zv::bench
{

namespace
{

void check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr));
    return stmt;
}

} // namespace

RawCases::RawCases(const QString& path)
{
    check(db_, sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    zv::db::registerGermanCollation(db_);
    zv::db::registerJetFunctions(db_);
    check(db_, sqlite3_exec(db_,
                            "PRAGMA journal_mode = DELETE; PRAGMA synchronous = NORMAL; "
                            "PRAGMA cache_size = -16384; PRAGMA temp_store = MEMORY;",
                            nullptr, nullptr, nullptr));
    fetch_ = prepare(db_, "SELECT * FROM Kunden_Tabelle WHERE rowid = ?");
}

RawCases::~RawCases()
{
    sqlite3_finalize(fetch_);
    sqlite3_close(db_);
}

void RawCases::insert(long count)
{
    CustomerRows rows(count);
    std::vector<Cell> cells;
    std::string sql = "INSERT INTO Kunden_Tabelle VALUES (?";
    for (int i = 1; i < 43; ++i)
        sql += ",?";
    sql += ")";
    sqlite3_stmt* insert = prepare(db_, sql.c_str());
    check(db_, sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr));
    for (long row = 0; row < count; ++row) {
        rows.fill(row, cells);
        for (int i = 0; i < 43; ++i) {
            const Cell& cell = cells[i];
            switch (cell.kind) {
            case Cell::Kind::Null:
                sqlite3_bind_null(insert, i + 1);
                break;
            case Cell::Kind::Text:
            case Cell::Kind::Date:
                sqlite3_bind_text(insert, i + 1, cell.text.data(), int(cell.text.size()), SQLITE_STATIC);
                break;
            case Cell::Kind::Integer:
                sqlite3_bind_int64(insert, i + 1, cell.integer);
                break;
            case Cell::Kind::Real:
                sqlite3_bind_double(insert, i + 1, cell.real);
                break;
            }
        }
        check(db_, sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_finalize(insert);
}

void RawCases::fetch(std::int64_t rowid)
{
    sqlite3_reset(fetch_);
    sqlite3_bind_int64(fetch_, 1, rowid);
    if (sqlite3_step(fetch_) != SQLITE_ROW)
        throw std::runtime_error("row missing");
}

void RawCases::openSortMoveLast()
{
    keys_.clear();
    sqlite3_stmt* keys =
        prepare(db_, "SELECT rowid FROM Kunden_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid");
    while (sqlite3_step(keys) == SQLITE_ROW)
        keys_.push_back(sqlite3_column_int64(keys, 0));
    sqlite3_finalize(keys);
    fetch(keys_.back());
    sqlite3_column_text(fetch_, 0);
    sqlite3_reset(fetch_);
}

long long RawCases::moveNextAll()
{
    long long checksum = 0;
    for (const std::int64_t key : keys_) {
        fetch(key);
        for (const int column : {0, 1, 2, 7, 4}) {
            sqlite3_column_text(fetch_, column);
            checksum += sqlite3_column_bytes(fetch_, column);
        }
    }
    sqlite3_reset(fetch_);
    return checksum;
}

long long RawCases::streamAll()
{
    long long checksum = 0;
    sqlite3_stmt* rows =
        prepare(db_, "SELECT Kundennummer, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle "
                     "ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < 5; ++column) {
            sqlite3_column_text(rows, column);
            checksum += sqlite3_column_bytes(rows, column);
        }
    }
    sqlite3_finalize(rows);
    return checksum;
}

long RawCases::findFirstLast()
{
    sqlite3_stmt* find = prepare(db_, "SELECT rowid FROM Kunden_Tabelle WHERE Bemerkung = ?");
    sqlite3_bind_text(find, 1, kLastRowMark, -1, SQLITE_STATIC);
    std::vector<std::int64_t> matches;
    while (sqlite3_step(find) == SQLITE_ROW)
        matches.push_back(sqlite3_column_int64(find, 0));
    sqlite3_finalize(find);
    std::sort(matches.begin(), matches.end());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (std::binary_search(matches.begin(), matches.end(), keys_[i])) {
            fetch(keys_[i]);
            sqlite3_reset(fetch_);
            return long(i);
        }
    }
    return -1;
}

} // namespace zv::bench
