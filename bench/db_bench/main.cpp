// Times the database layer against the raw SQLite C API doing the same work with the same lazy
// reads on the customer table (all fields filled): insert all rows, open the sorted dynaset and go
// to its last row (count, last window of ids, the row), MoveNext over every row reading five
// fields (windows of ids along the index, the five fields of 64 rows at a time), FindFirst of a
// criterion only the last row meets.
// Usage: db_bench [rows [folder]] (rows default 1,000,000; the files are made in `folder` and
// kept there for the next run with as many rows, else in a temporary folder). Prints
// "RATIO <case> <layer / raw>" per case, the memory of its own that an open dynaset over all rows
// takes ("MEMORY") and the pages of the file it mapped meanwhile ("INFO").
#include "customer_rows.h"
#include "layer_cases.h"
#include "raw_cases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace
{

using namespace zv::bench;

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

    // The dynaset's memory includes the page cache it fills.
    const std::string label = rows == 1000000 ? "1M" : std::to_string(rows);
    std::fflush(stdout);
    QProcess::execute(QString::fromLocal8Bit(argv[0]),
                      {QStringLiteral("--measure-dynaset"), layerPath, QString::fromStdString(label)});

    LayerCases layer(layerPath);
    RawCases raw(rawPath);
    layerTime = seconds([&] { layer.openSortMoveLast(); });
    rawTime = seconds([&] { raw.openSortMoveLast(); });
    report("open_sort_movelast", layerTime, rawTime);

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
        rawVisited.rows != rows || layerVisited.checksum <= 0 || rawVisited.checksum <= 0) {
        std::fprintf(stderr, "wrong result: found %ld / %ld, visited %ld / %ld of %ld rows\n", layerFound,
                     rawFound, layerVisited.rows, rawVisited.rows, rows);
        return 1;
    }
    return 0;
}
