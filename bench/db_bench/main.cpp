// Times the database layer against the raw SQLite C API doing the same work with the same lazy
// reads on the customer table (all fields filled): insert all rows, open the sorted dynaset and go
// to its last row (count, last window of ids, the row), MoveNext over every row reading five
// fields (windows of ids along the index, the five fields of 64 rows at a time), FindFirst of a
// criterion only the last row meets.
// Usage: db_bench [rows] (default 1,000,000). Prints "RATIO <case> <layer / raw>" per case and
// the resident memory that an open dynaset over all rows takes.
#include "customer_rows.h"
#include "layer_cases.h"
#include "raw_cases.h"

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

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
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
// dynaset takes: the resident memory before and after opening it and moving to its last row.
int measureDynaset(const QString& path, const char* label)
{
    LayerCases layer(path);
    const long before = residentKiB();
    layer.openSortMoveLast();
    const long after = residentKiB();
    std::printf("MEMORY dynaset_%s %.1f\n", label, double(after - before) / 1024.0);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure-dynaset") == 0)
        return measureDynaset(QString::fromLocal8Bit(argv[2]), argv[3]);
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (rows < 1) {
        std::fprintf(stderr, "usage: db_bench [rows]\n");
        return 2;
    }
    QTemporaryDir folder;
    const QString layerPath = folder.filePath(QStringLiteral("layer.mdb"));
    const QString rawPath = folder.filePath(QStringLiteral("raw.mdb"));
    createSchema(layerPath);
    createSchema(rawPath);

    double layerTime = 0;
    double rawTime = 0;
    {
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

    long long layerSum = 0;
    long long rawSum = 0;
    layerTime = seconds([&] { layerSum = layer.moveNextAll(); });
    rawTime = seconds([&] { rawSum = raw.moveNextAll(); });
    report("movenext_all", layerTime, rawTime);
    std::printf("INFO movenext_all raw single sorted SELECT of the five fields, no cursor: %.3f s\n",
                seconds([&] { raw.streamAll(); }));

    long layerFound = 0;
    long rawFound = 0;
    layerTime = seconds([&] { layerFound = layer.findFirstLast(); });
    rawTime = seconds([&] { rawFound = raw.findFirstLast(); });
    report("findfirst_last", layerTime, rawTime);
    if (layerFound != rows - 1 || rawFound != rows - 1 || layerSum <= 0 || rawSum <= 0) {
        std::fprintf(stderr, "wrong result: found %ld / %ld of %ld rows\n", layerFound, rawFound, rows);
        return 1;
    }
    return 0;
}
