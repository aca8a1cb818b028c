// Times the database layer against the raw SQLite C API doing the same work with the same lazy
// reads on the customer table (all fields filled), each side on its own file of the same table
// definition (the layer's, with its column rules, triggers and indexes); the raw connections are
// set up as the program's (no SQLite mutexes, rollback journal synced in full, the layer's 2 MB
// page cache and its 16 MB while a transaction writes, temporary tables in memory):
// - insert: all rows in one transaction, from the same values in the form the program holds them
//   (QString, QDate, numbers); the layer through Database::execute with a QVariantList, raw with
//   the texts converted to UTF-8 into buffers kept per column and bound where they lie;
// - open_sort_movelast: open the sorted dynaset on a new connection and go to its last row (count,
//   last window of ids, the row), every statement compiled inside the clock on both sides; the
//   median of several such cold openings, the sides taking turns;
// - movenext_all: MoveNext over every row reading five fields as Qt texts (windows of ids along the
//   index, the five fields of 64 rows at a time; raw makes each field a QString as the layer does);
// - findfirst_last: FindFirst of a criterion only the last row meets;
// - insert_number_columns: up to 200,000 rows into a table of twelve number columns (six Long, six
//   Double) with the program's column rules on both sides, the median of three runs on new files;
//   what the rules cost apart ("INFO", the same raw loop into the same columns without them).
// Usage: db_bench [rows [folder]] (rows default 1,000,000; the files are made in `folder` and
// kept there for the next run with as many rows, else in a temporary folder). Prints
// "RATIO <case> <layer / raw>" per case, the memory of its own that an open dynaset over all rows
// takes ("MEMORY") and the pages of the file it mapped meanwhile ("INFO").
#include "customer_rows.h"
#include "layer_cases.h"
#include "median.h"
#include "raw_cases.h"
#include "raw_connection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using namespace zv::bench;

constexpr int kColdOpenings = 7;
constexpr int kNumberRuns = 3;

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Resident memory of the process by /proc/self/status: `field` is "RssAnon:" (memory of its own:
// heap, SQLite's page cache) or the like.
long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Resident pages of the memory maps of one file: the database file as SQLite maps it for reading.
// They belong to the system's file cache, shared with every program reading the file.
long mappedKiB(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QFile::encodeName(path);
    long total = 0;
    bool inFile = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.contains('-') && !first.endsWith(':')) // "start-end perms offset dev inode path"
            inFile = line.endsWith(" " + name);
        else if (inFile && first == "Rss:")
            total += line.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

void createSchema(const QString& path)
{
    zv::db::Database db = zv::db::Database::create(path);
    db.createTable(customerTable());
    db.createIndex(QStringLiteral("Kunden_Tabelle"), customerSortIndex(), true);
}

void report(const char* name, double layer, double raw)
{
    std::printf("TIME %s layer %.3f s raw %.3f s\n", name, layer, raw);
    std::printf("RATIO %s %.2f\n", name, layer / raw);
    std::fflush(stdout);
}

// A table of twelve number columns, six Long and six Double, defined by the layer with the
// program's column rules (the type and range checks of every number column): the layer inserts
// into one such table, the raw side into another of the same definition; each side inserts `rows`
// rows in one transaction with bound values. What the rules cost is told apart: the same raw loop
// into a table of the same columns without them (INFO).
constexpr int kNumberColumns = 12;

double numberValue(long row, int column)
{
    return column < kNumberColumns / 2 ? double(row * 7 + column) : double(row % 1000) * 1.25 + column;
}

void numberInsert(const QDir& folder, long rows)
{
    const QString layerPath = folder.filePath(QStringLiteral("numbers_layer.mdb"));
    const QString rawPath = folder.filePath(QStringLiteral("numbers_raw.mdb"));
    const QString plainPath = folder.filePath(QStringLiteral("numbers_plain.mdb"));
    zv::db::TableDef table{QStringLiteral("Zahlen_Tabelle"), {}, {}};
    QStringList columns;
    QStringList plainColumns;
    QStringList marks;
    for (int c = 0; c < kNumberColumns; ++c) {
        const bool whole = c < kNumberColumns / 2;
        const QString name = QStringLiteral("Zahl%1").arg(c + 1);
        table.fields.push_back({name, whole ? zv::db::FieldType::Long : zv::db::FieldType::Double, 0});
        columns << name;
        plainColumns << name + (whole ? QStringLiteral(" INTEGER") : QStringLiteral(" REAL"));
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("INSERT INTO Zahlen_Tabelle (%1) VALUES (%2)")
                               .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    const auto layerRows = [&] {
        zv::db::Database layer = zv::db::Database::create(layerPath);
        layer.createTable(table);
        const double time = seconds([&] {
            zv::db::Transaction transaction(layer);
            QVariantList values;
            for (long row = 0; row < rows; ++row) {
                values.clear();
                for (int c = 0; c < kNumberColumns; ++c) {
                    if (c < kNumberColumns / 2)
                        values << qint64(numberValue(row, c));
                    else
                        values << numberValue(row, c);
                }
                layer.execute(insert, values);
            }
            transaction.commit();
        });
        const long inserted =
            layer.scalar(QStringLiteral("SELECT count(*) FROM Zahlen_Tabelle")).toLongLong();
        if (inserted != rows) {
            std::fprintf(stderr, "wrong result: %ld of %ld number rows inserted\n", inserted, rows);
            std::exit(1);
        }
        return time;
    };
    const QByteArray rawInsert = insert.toUtf8();
    const auto rawRows = [&](const QString& path) {
        sqlite3* db = zv::bench::openRawConnection(path);
        const double time = seconds([&] {
            zv::bench::beginRawWriting(db);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, rawInsert.constData(), -1, &statement, nullptr);
            for (long row = 0; row < rows; ++row) {
                for (int c = 0; c < kNumberColumns; ++c) {
                    if (c < kNumberColumns / 2)
                        sqlite3_bind_int64(statement, c + 1, sqlite3_int64(numberValue(row, c)));
                    else
                        sqlite3_bind_double(statement, c + 1, numberValue(row, c));
                }
                if (sqlite3_step(statement) != SQLITE_DONE) {
                    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
                    std::exit(1);
                }
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            zv::bench::commitRawWriting(db);
        });
        sqlite3_close(db);
        return time;
    };
    // Each run on new files, the sides taking turns; the medians.
    std::vector<double> layerTimes;
    std::vector<double> rawTimes;
    std::vector<double> plainTimes;
    for (int run = 0; run < kNumberRuns; ++run) {
        for (const QString& path : {layerPath, rawPath, plainPath})
            QFile::remove(path);
        zv::db::Database::create(rawPath).createTable(table);
        sqlite3* plain = nullptr;
        sqlite3_open(plainPath.toUtf8().constData(), &plain);
        sqlite3_exec(plain,
                     QStringLiteral("CREATE TABLE Zahlen_Tabelle (%1)")
                         .arg(plainColumns.join(QLatin1Char(',')))
                         .toUtf8()
                         .constData(),
                     nullptr, nullptr, nullptr);
        sqlite3_close(plain);
        layerTimes.push_back(layerRows());
        rawTimes.push_back(rawRows(rawPath));
        plainTimes.push_back(rawRows(plainPath));
    }
    report("insert_number_columns", median(layerTimes), median(rawTimes));
    std::printf("INFO insert_number_columns raw into the same columns without the column rules %.3f s, "
                "rules / none %.2f\n",
                median(plainTimes), median(rawTimes) / median(plainTimes));
    std::fflush(stdout);
}

} // namespace

// In a process of its own, so that memory freed earlier in the run does not hide what the
// dynaset takes: the process's own memory before and after opening it and moving to its last row,
// and apart from it the pages of the file's memory map read meanwhile.
int measureDynaset(const QString& path, const char* label)
{
    LayerCases layer(path);
    const long before = statusKiB("RssAnon:");
    const long mappedBefore = mappedKiB(path);
    layer.openSortMoveLast();
    const long after = statusKiB("RssAnon:");
    std::printf("MEMORY dynaset_%s %.1f\n", label, double(after - before) / 1024.0);
    std::printf("INFO dynaset_%s file pages read through the memory map (the system's file cache): %.1f MB\n",
                label, double(mappedKiB(path) - mappedBefore) / 1024.0);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure-dynaset") == 0)
        return measureDynaset(QString::fromLocal8Bit(argv[2]), argv[3]);
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (rows < 1) {
        std::fprintf(stderr, "usage: db_bench [rows [folder]]\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const QString layerPath = folder.filePath(QStringLiteral("layer_%1.mdb").arg(rows));
    const QString rawPath = folder.filePath(QStringLiteral("raw_%1.mdb").arg(rows));
    double layerTime = 0;
    double rawTime = 0;
    if (!QFile::exists(layerPath) || !QFile::exists(rawPath)) {
        QFile::remove(layerPath);
        QFile::remove(rawPath);
        createSchema(layerPath);
        createSchema(rawPath);
        LayerCases layer(layerPath);
        RawCases raw(rawPath);
        layerTime = seconds([&] { layer.insert(rows); });
        rawTime = seconds([&] { raw.insert(rows); });
        report("insert", layerTime, rawTime);
    }

    numberInsert(folder, std::min(rows, 200000L));

    // The dynaset's memory includes the page cache it fills.
    const std::string label = rows == 1000000 ? "1M" : std::to_string(rows);
    std::fflush(stdout);
    QProcess::execute(QString::fromLocal8Bit(argv[0]),
                      {QStringLiteral("--measure-dynaset"), layerPath, QString::fromStdString(label)});

    // Cold openings: each on a new connection on either side, the sides taking turns; the median.
    LayerCases layer(layerPath);
    RawCases raw(rawPath);
    std::vector<double> layerTimes;
    std::vector<double> rawTimes;
    for (int i = 0; i < kColdOpenings; ++i) {
        layer.reconnect();
        layerTimes.push_back(seconds([&] { layer.openSortMoveLast(); }));
        raw.reconnect();
        rawTimes.push_back(seconds([&] { raw.openSortMoveLast(); }));
    }
    report("open_sort_movelast", median(layerTimes), median(rawTimes));

    Visited layerVisited;
    Visited rawVisited;
    layerTime = seconds([&] { layerVisited = layer.moveNextAll(); });
    rawTime = seconds([&] { rawVisited = raw.moveNextAll(); });
    report("movenext_all", layerTime, rawTime);
    std::printf("INFO movenext_all raw single sorted SELECT of the five fields, no cursor: %.3f s\n",
                seconds([&] { raw.streamAll(); }));

    long layerFound = 0;
    long rawFound = 0;
    layerTime = seconds([&] { layerFound = layer.findFirstLast(); });
    rawTime = seconds([&] { rawFound = raw.findFirstLast(); });
    report("findfirst_last", layerTime, rawTime);
    if (layerFound != rows - 1 || rawFound != rows - 1 || layerVisited.rows != rows ||
        rawVisited.rows != rows || layerVisited.checksum <= 0 ||
        rawVisited.checksum != layerVisited.checksum) {
        std::fprintf(stderr,
                     "wrong result: found %ld / %ld, visited %ld / %ld of %ld rows, checksums %lld / %lld\n",
                     layerFound, rawFound, layerVisited.rows, rawVisited.rows, rows, layerVisited.checksum,
                     rawVisited.checksum);
        return 1;
    }
    return 0;
}
