// Opening the bound grid on a table of 1,000,000 customers and jumping to its last row,
// model and view together, offscreen. Prints "MS <case> <milliseconds>".
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "median.h"
#include "platform/db/database/database.h"
#include "platform/ui/grid/bound_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// The second value is the size of a smoke run. The case names keep their 1M there, although only
// 300 rows are read.
const int kRows = zv::bench::groesse(1'000'000, 300);
constexpr int kRepeats = 3;

// Each value is computed from the row counter, so every run gets the same table. main relies on
// this: the last row must carry the number 100000 + kRows - 1, which is 1099999 at full size.
void fillCustomers(zv::db::Database& db)
{
    using zv::db::FieldType;
    db.createTable({"Kunden_Tabelle",
                    {{"Kundennummer", FieldType::Text, 15},
                     {"Name_Firma", FieldType::Text, 50},
                     {"Vorname", FieldType::Text, 30},
                     {"Strasse", FieldType::Text, 50},
                     {"Plz", FieldType::Text, 10},
                     {"Ort", FieldType::Text, 50},
                     {"Telefon", FieldType::Text, 30},
                     {"Rabatt1", FieldType::Double},
                     {"LBestellung", FieldType::Date},
                     {"Bemerkung", FieldType::Memo}},
                    {}});
    // One transaction spans all inserts; without it SQLite would commit each row by itself, and
    // filling would take far longer.
    zv::db::Transaction transaction(db);
    for (int i = 0; i < kRows; ++i) {
        // The remainders make values repeat: row 9973 is "Firma 0" again, so a sort by name meets
        // ties. The Plz stays at five digits, from 10000 to 99998. The Bemerkung is filled for i =
        // 0, 3, 6 and so on, and NULL otherwise.
        db.execute("INSERT INTO Kunden_Tabelle VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {QString::number(100000 + i), QString("Firma %1").arg(i % 9973),
                    QString("Vorname %1").arg(i % 311), QString("Hauptstraße %1").arg(i % 200),
                    QString::number(10000 + i % 89999), QString("Ort %1").arg(i % 5000), "0711 123456",
                    (i % 7) * 1.5, "2024-05-17 00:00:00", i % 3 ? QVariant() : QVariant("Bemerkung")});
    }
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is constructed, because Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"grid_open_1M", "dynaset_open_1M"});
    zv::bench::schritte({"grid_jump_last", "grid_page_down"});
    // Declared before the database, so it is destroyed after it: the file is closed before its
    // folder is removed.
    QTemporaryDir folder;
    zv::db::Database db = zv::db::Database::create(folder.filePath("firma.mdb"));
    fillCustomers(db);

    std::vector<double> dynasets;
    std::vector<double> opens;
    std::vector<double> jumps;
    std::vector<double> pages;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        db.openDynaset("Kunden_Tabelle"); // the record set alone, for comparison
        dynasets.push_back(timer.nsecsElapsed() / 1e6);

        // A new grid for each repeat, so that no open profits from an earlier binding. Its
        // construction and sizing stay outside the measured time.
        zv::ui::BoundGrid grid;
        grid.resize(1000, 700);
        timer.restart();
        grid.bind(db, {"Kunden_Tabelle"});
        grid.setCurrentRecordRow(0);
        grid.show();
        grid.repaint(); // the first rows are read and drawn
        // Handles the events that show() has queued, so their cost counts towards the opening.
        app.processEvents();
        opens.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        grid.setCurrentRecordRow(grid.gridModel().rowCount() - 1);
        grid.repaint();
        app.processEvents();
        jumps.push_back(timer.nsecsElapsed() / 1e6);
        // Runs after the time is taken, so it costs the measurement nothing. It ends the run with
        // exit code 1 if the jump landed elsewhere.
        if (grid.gridModel().recordset()->field("Kundennummer").toString() !=
            QString::number(100000 + kRows - 1)) {
            std::fprintf(stderr, "the last row is not current\n");
            return 1;
        }

        // Paging through the middle of the table, each page read and drawn.
        grid.setCurrentRecordRow(kRows / 2);
        grid.setFocus();
        constexpr int kPages = 50;
        timer.restart();
        for (int page = 0; page < kPages; ++page) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            // sendEvent delivers the key before it returns, and repaint() draws at once, so the
            // pages cannot merge into one drawing.
            QApplication::sendEvent(&grid, &key);
            grid.repaint();
        }
        // Stores the mean of one page: 100 ms for the 50 pages gives 2 ms.
        pages.push_back(timer.nsecsElapsed() / 1e6 / kPages);
    }
    {
        // A header click on a column without an index: the dynaset is opened again in that order.
        zv::ui::BoundGrid grid;
        // Binding is done before the clock starts, and the grid is never shown, so the figure
        // holds the sort without drawing. It is a single run, not a median.
        grid.bind(db, {"Kunden_Tabelle"});
        QElapsedTimer timer;
        timer.start();
        grid.sortByColumns({{1, Qt::DescendingOrder}});
        std::printf("MS grid_sort_unindexed_1M %.1f\n", timer.nsecsElapsed() / 1e6);
    }
    std::printf("MS dynaset_open_1M %.1f\n", zv::bench::median(dynasets));
    std::printf("MS grid_open_1M %.1f\n", zv::bench::median(opens));
    std::printf("MS grid_jump_last %.1f\n", zv::bench::median(jumps));
    std::printf("MS grid_page_down %.2f\n", zv::bench::median(pages));
    return 0;
}
