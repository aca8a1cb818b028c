// Start-up of the program on a firm of 1,000,000 customers (every field filled): from starting its
// process to its main window showing the first customer, against a bare Qt program that opens the
// same file with SQLite, reads the first customer and the count of the customers and shows what
// the program's window shows: the menu bar's titles, the tool bar's pictures, as many plain line
// edits as the program's window has each with a caption, the status bar with the count, and on the
// first activation the same about box modally (the program shows it at every start until the user
// unticks it; there is no "Copyright.cnf" here). Each is started as a process of its own, in
// turns; one start of each before is not measured (the program makes its postal-code database
// then, and both bring their files into the system's cache). The program runs from a folder of its
// own holding its start file.
// Usage: start_bench [customers [folder]] (customers default 1,000,000; the firm file is made in
// `folder` and kept there for the next run with as many customers, else in a temporary folder).
// Prints "MS start_1m", "RATIO start_1m" and "MS start_1m_raw" (medians), and INFO lines.
#include "../db_bench/customer_rows.h"
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "bench_bericht.h"
#include "median.h"
#include "schema/firm_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int Runs = 7; // of each side, in turns

struct Start {
    double ms = 0;
    int boxes = 0;
    QString customer;
};

// Starts `program` and waits for its line "SHOWN <boxes> <customer>".
Start start(const QString& program, const QStringList& arguments)
{
    QProcess child; // its error output (Qt's notes on the offscreen platform) shown on a failure
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray output;
    while (!output.contains('\n')) {
        if (!child.waitForReadyRead(120000)) {
            std::fprintf(stderr, "%s did not show its window:\n%s\n%s\n", qPrintable(program),
                         output.constData(), child.readAllStandardError().constData());
            std::exit(1);
        }
        output += child.readAllStandardOutput();
    }
    Start shown;
    shown.ms = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished();
    const QString line = QString::fromUtf8(output.left(output.indexOf('\n')));
    if (!line.startsWith(QLatin1String("SHOWN "))) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(line));
        std::exit(1);
    }
    const QString rest = line.mid(6);
    shown.boxes = rest.section(QLatin1Char(' '), 0, 0).toInt();
    shown.customer = rest.section(QLatin1Char(' '), 1);
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long customers = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (customers < 1) {
        std::fprintf(stderr, "usage: start_bench [customers [folder]]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zv::resetGlobalState();
    zv::fuelleFesteListen(zv::G());

    QTemporaryDir temporary;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    const QString firm = folder.absoluteFilePath(QStringLiteral("Firma_%1.mdb").arg(customers));
    if (!QFile::exists(firm)) {
        QElapsedTimer clock;
        clock.start();
        zv::db::Database db = zv::schema::createFirmDatabase(firm);
        zv::bench::insertCustomerRows(db.handle(), customers);
        std::printf("# %ld customers written in %.1f s\n", customers, double(clock.elapsed()) / 1000.0);
    }

    // The program's folder: the program and its start file naming the firm.
    QTemporaryDir programFolder;
    const QString program = QDir(programFolder.path()).filePath(QStringLiteral("zorbel_vendrak"));
    if (!QFile::copy(QStringLiteral(ZV_START_PROGRAM), program)) {
        std::fprintf(stderr, "cannot copy the program to %s\n", qPrintable(program));
        return 1;
    }
    zv::G().AppPfad = programFolder.path();
    zv::schreibeStartdatei(firm);

    const Start first = start(program, {});
    const QStringList bareArguments{firm, QString::number(first.boxes)};
    const Start bareFirst = start(QStringLiteral(ZV_START_BARE), bareArguments);
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    for (int run = 0; run < Runs; ++run) {
        const Start shown = start(program, {});
        const Start bare = start(QStringLiteral(ZV_START_BARE), bareArguments);
        if (shown.customer != bare.customer || shown.boxes != bare.boxes ||
            shown.customer != first.customer) {
            std::fprintf(
                stderr, "wrong result: the program shows %d boxes with \"%s\", the bare one %d with \"%s\"\n",
                shown.boxes, qPrintable(shown.customer), bare.boxes, qPrintable(bare.customer));
            return 1;
        }
        programTimes.push_back(shown.ms);
        bareTimes.push_back(bare.ms);
    }
    const std::string name = customers == 1000000 ? "start_1m" : "start_" + std::to_string(customers);
    std::printf(
        "INFO %s %d plain boxes, first customer \"%s\"; first starts (not measured) %.0f ms and %.0f ms\n",
        name.c_str(), first.boxes, qPrintable(first.customer), first.ms, bareFirst.ms);
    zv::bench::bericht(name.c_str(), zv::bench::median(programTimes), zv::bench::median(bareTimes));
    return 0;
}
