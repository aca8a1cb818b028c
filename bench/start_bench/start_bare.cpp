// The bare Qt side of start_bench: opens the firm file with SQLite, reads the first customer in
// the customer window's order (every field) and shows its fields in as many plain line edits as
// asked, in a main window of the program's size.
// Usage: start_bench_bare <firm file> <boxes>. Prints "SHOWN <boxes> <Name_Firma>" once drawn.
#include "first_paint.h"
#include "platform/db/core/german_collation.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <sqlite3.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: start_bench_bare <firm file> <boxes>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const int boxes = std::atoi(argv[2]);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return 1;
    zv::db::registerGermanCollation(db); // the order's index is in the German collation
    sqlite3_stmt* first = nullptr;
    if (sqlite3_prepare_v2(
            db, "SELECT * FROM Kunden_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1", -1,
            &first, nullptr) != SQLITE_OK)
        return 1;
    QStringList fields;
    QString name;
    if (sqlite3_step(first) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(first); ++i) {
            fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(first, i)),
                                        sqlite3_column_bytes(first, i));
            if (qstrcmp(sqlite3_column_name(first, i), "Name_Firma") == 0)
                name = fields.last();
        }
    }
    sqlite3_finalize(first);
    if (fields.isEmpty())
        return 1;

    QMainWindow window;
    window.setObjectName(QStringLiteral("Bare"));
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < boxes; ++i)
        grid->addWidget(new QLineEdit(fields.at(i % fields.size()), central), i / 4, i % 4);
    window.setCentralWidget(central);
    window.resize(1280, 700);
    zv::bench::FirstPaint probe(QStringLiteral("Bare"),
                                [&] { return QStringLiteral("%1 %2").arg(boxes).arg(name); });
    window.show();
    return app.exec();
}
