/*
 * Does the customer-table work straight on SQLite: inserting, going to the last row in sort order,
 * walking the rows and finding one by its Bemerkung text. The walk reads up to 128 row ids per
 * window and fetches their fields in blocks of 64, while window carries the last sort values and
 * id from one call to the next. openSortMoveLast stores the row count and last id that
 * findFirstLast compares with, so it has to run first.
 */
#include "raw_cases.h"
#include "raw_connection.h"

#include "platform/db/condition/jet_condition.h"
#include "platform/db/core/german_collation.h"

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

// A text column as a Qt text (Null and an empty text as an empty one).
QString qtText(sqlite3_stmt* stmt, int column)
{
    // The text is asked for before the byte count, so that sqlite3_column_bytes reports the length
    // of this UTF-8 form. NULL gives a null pointer with 0 bytes, which becomes an empty QString.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

} // namespace

RawCases::RawCases(const QString& path) : path_(path)
{
    connect();
}

RawCases::~RawCases()
{
    disconnect();
}

void RawCases::connect()
{
    db_ = openRawConnection(path_);
    // Collations and functions belong to one connection in SQLite, so each reconnect has to
    // register them again before statements that use them are compiled.
    zv::db::registerGermanCollation(db_);
    zv::db::registerJetFunctions(db_);
}

void RawCases::disconnect()
{
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while one is
    // left. The null makes prepared and blockStatement compile anew on the next connection;
    // finalizing a null statement does nothing.
    for (sqlite3_stmt** stmt : {&fetch_, &next_, &first_, &block_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void RawCases::reconnect()
{
    disconnect();
    connect();
}

sqlite3_stmt* RawCases::prepared(sqlite3_stmt*& stmt, const char* sql)
{
    if (!stmt)
        stmt = prepare(db_, sql);
    return stmt;
}

sqlite3_stmt* RawCases::blockStatement()
{
    if (!block_) {
        std::string block =
            "SELECT rowid, Kundennummer, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle"
            " WHERE rowid IN (?";
        for (int i = 1; i < kBlock; ++i)
            block += ",?";
        block_ = prepare(db_, (block + ")").c_str());
    }
    return block_;
}

void RawCases::insert(long count)
{
    insertCustomerRows(db_, count);
}

// Leaves fetch_ standing on the row, so the caller can read its columns and then resets it. The
// reset here comes before the bind, which SQLite rejects on a statement still in mid-run.
void RawCases::fetch(std::int64_t rowid)
{
    prepared(fetch_, "SELECT * FROM Kunden_Tabelle WHERE rowid = ?");
    sqlite3_reset(fetch_);
    sqlite3_bind_int64(fetch_, 1, rowid);
    if (sqlite3_step(fetch_) != SQLITE_ROW)
        throw std::runtime_error("row missing");
}

void RawCases::openSortMoveLast()
{
    sqlite3_stmt* count = prepare(db_, "SELECT count(*) FROM Kunden_Tabelle");
    sqlite3_step(count);
    count_ = long(sqlite3_column_int64(count, 0));
    sqlite3_finalize(count);
    // Descending order puts the last row first, so front() is its id; the table must hold at least
    // one row.
    sqlite3_stmt* last = prepare(
        db_, "SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle ORDER BY Name_Firma "
             "DESC, Vorname DESC, Ort DESC, Strasse DESC, rowid DESC LIMIT 128");
    std::vector<std::int64_t> keys;
    while (sqlite3_step(last) == SQLITE_ROW)
        keys.push_back(sqlite3_column_int64(last, 0));
    sqlite3_finalize(last);
    last_ = keys.front();
    fetch(last_);
    qtText(fetch_, 0);
    sqlite3_reset(fetch_);
}

// Pages by key instead of OFFSET: a following window starts strictly after the sort values and id
// kept from the one before. The rowid at the end tells rows with equal sort values apart, so a
// window border can fall between them.
std::vector<std::int64_t> RawCases::window(bool after)
{
    sqlite3_stmt* read =
        after ? prepared(next_, "SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle"
                                " WHERE (Name_Firma, Vorname, Ort, Strasse, rowid) > (?, ?, ?, ?, ?)"
                                " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 128")
              : prepared(first_, "SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle"
                                 " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 128");
    if (after) {
        // Copied when bound: the values are overwritten with those of the rows stepped through.
        for (int i = 0; i < 4; ++i)
            sqlite3_bind_text(next_, i + 1, lastValues_[std::size_t(i)].data(),
                              int(lastValues_[std::size_t(i)].size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(next_, 5, lastKey_);
    }
    std::vector<std::int64_t> keys;
    while (sqlite3_step(read) == SQLITE_ROW) {
        keys.push_back(sqlite3_column_int64(read, 0));
        lastKey_ = keys.back();
        // The sort values of the window's last row, kept for the next window.
        for (int i = 0; i < 4; ++i)
            lastValues_[std::size_t(i)].assign(
                reinterpret_cast<const char*>(sqlite3_column_text(read, i + 1)),
                std::size_t(sqlite3_column_bytes(read, i + 1)));
    }
    sqlite3_reset(read);
    return keys;
}

Visited RawCases::moveNextAll()
{
    Visited visited;
    sqlite3_stmt* block = blockStatement();
    std::vector<std::int64_t> keys = window(false);
    while (!keys.empty()) {
        // A window of 100 ids makes two blocks: 64, then 36 with the other 28 places bound to
        // NULL, which matches no rowid. Left alone, those places would keep ids of the block
        // before, since sqlite3_reset does not clear bindings.
        for (std::size_t from = 0; from < keys.size(); from += kBlock) {
            for (int i = 0; i < kBlock; ++i) {
                if (from + std::size_t(i) < keys.size())
                    sqlite3_bind_int64(block, i + 1, keys[from + std::size_t(i)]);
                else
                    sqlite3_bind_null(block, i + 1);
            }
            while (sqlite3_step(block) == SQLITE_ROW) {
                ++visited.rows;
                // Each field as the Qt text a program shows, as the layer hands it out.
                for (int column = 1; column <= 5; ++column)
                    visited.checksum += qtText(block, column).size();
            }
            sqlite3_reset(block);
        }
        keys = window(true);
    }
    return visited;
}

long long RawCases::streamAll()
{
    // Sums UTF-8 bytes where moveNextAll sums QString lengths, so the two differ once a text has
    // an umlaut: ü counts 2 here and 1 there.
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
    if (matches.empty())
        return -1;
    // The first of the few hits in the order, through the index.
    std::string sql = "SELECT rowid FROM Kunden_Tabelle WHERE rowid IN (?";
    for (std::size_t i = 1; i < matches.size(); ++i)
        sql += ",?";
    sql += ") ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1";
    sqlite3_stmt* first = prepare(db_, sql.c_str());
    for (std::size_t i = 0; i < matches.size(); ++i)
        sqlite3_bind_int64(first, int(i) + 1, matches[i]);
    const std::int64_t found = sqlite3_step(first) == SQLITE_ROW ? sqlite3_column_int64(first, 0) : 0;
    sqlite3_finalize(first);
    fetch(found);
    sqlite3_reset(fetch_);
    // Only the last row's position is known without counting: 999 of 1000 rows. A hit on another
    // row gives -1, just as no hit does.
    return found == last_ ? count_ - 1 : -1;
}

} // namespace zv::bench
