// The bare Qt side of start_bench: opens the firm file with SQLite, reads the first customer in
// the customer window's order (every field) and the count of the customers, and shows in a main
// window of the program's size what the program's window shows at start: the menu bar's titles,
// the tool bar's pictures from the icon theme, as many plain line edits as asked each with its
// field's caption, and the status bar with the count, the day and the time. On the window's first
// activation it shows, as the program must, its about box modally unless "Copyright.cnf" beside
// it says not to: the same texts, check box, button, rounded shape and theme picture.
#include "first_paint.h"
#include "platform/db/core/german_collation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>
#include <sqlite3.h>

namespace
{

QRegion rounded(const QSize& size, int diameter)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), diameter / 2.0, diameter / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

QLabel* line(QWidget* box, const QString& text, int points = 0)
{
    auto* label = new QLabel(text, box);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    if (points > 0) {
        QFont font = label->font();
        font.setPointSize(points);
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The desktop's icon theme, or the one the program's install brings where it names none.
void setUpIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << QDir(folder).filePath(QStringLiteral("icons"));
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

// The menu bar's titles; their menus are filled when first opened.
void addMenus(QMenuBar* bar)
{
    for (const char* title : {"&Datei", "&Kunden", "Artikel", "Lieferanten", "Kassenbuch", "Stammdaten",
                              "&Vendrak", "Listen", "S&tatistik", "Sonstiges"})
        bar->addMenu(QString::fromUtf8(title));
}

// The tool bar: the program's pictures in their groups (one of them hidden at start).
void addToolBar(QMainWindow& window)
{
    struct Button {
        const char* icon;
        int group;
    };
    const Button buttons[] = {
        {"contact-new", 1},
        {"document-properties", 1},
        {"edit-delete", 1},
        {"edit-find", 2},
        {"view-sort-ascending", 2},
        {"system-file-manager", 2},
        {"document-print", 3},
        {"document-send", 3},
        {"address-book-new", 3},
        {"appointment-new", 4},
        {"go-first", 5},
        {"go-previous", 5},
        {"go-next", 5},
        {"go-last", 5},
        {"process-stop", 5},
        {"document-new", 6},
        {"mail-message-new", 6},
        {"application-exit", 7},
    };
    QToolBar* bar = window.addToolBar(QString());
    bar->setMovable(false);
    int group = buttons[0].group;
    for (const Button& button : buttons) {
        if (button.group != group)
            bar->addSeparator();
        group = button.group;
        QAction* action = bar->addAction(QIcon::fromTheme(QString::fromLatin1(button.icon)), QString());
        action->setVisible(qstrcmp(button.icon, "process-stop") != 0);
    }
}

void addStatusBar(QMainWindow& window, qint64 customers)
{
    QStatusBar* bar = window.statusBar();
    const QStringList texts{QStringLiteral("Datensätze: %1").arg(customers),
                            QLocale(QLocale::German).dayName(QDate::currentDate().dayOfWeek()),
                            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                            QTime::currentTime().toString(QStringLiteral("HH:mm")), QString()};
    for (int i = 0; i < texts.size(); ++i)
        bar->addWidget(new QLabel(texts.at(i), bar), i == texts.size() - 1 ? 1 : 0);
}

class AboutBox : public QDialog
{
  public:
    explicit AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        QIcon computer = QIcon::fromTheme(QStringLiteral("computer"));
        if (computer.isNull())
            computer = style()->standardIcon(QStyle::SP_ComputerIcon);
        auto* picture = new QLabel(this);
        picture->setPixmap(computer.pixmap(48, 48));
        picture->setAlignment(Qt::AlignHCenter);
        auto* show = new QCheckBox(QStringLiteral("Fenster beim Programmstart anzeigen"), this);
        show->setChecked(true);
        auto* ok = new QPushButton(QStringLiteral("&OK"), this);
        ok->setDefault(true);
        ok->setFixedSize(96, 30);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 20, 28, 20);
        layout->addWidget(picture);
        layout->addWidget(line(this, QStringLiteral("Zorbel-Vendrak"), 18));
        layout->addWidget(line(this, QStringLiteral("Version 2.5")));
        layout->addWidget(line(this, QStringLiteral("Entwickelt für Linux-Arbeitsplätze")));
        layout->addWidget(line(this, QStringLiteral("mit grafischer Oberfläche")));
        layout->addSpacing(8);
        layout->addWidget(line(this, QStringLiteral("© Zorbel-Vendrak. Alle Rechte vorbehalten.")));
        layout->addWidget(
            line(this, QStringLiteral("Unerlaubtes Vervielfältigen, Verbreiten oder Ausführen "
                                      "dieses Programms wird zivil- und strafrechtlich verfolgt.")));
        layout->addSpacing(8);
        layout->addWidget(show, 0, Qt::AlignHCenter);
        layout->addWidget(ok, 0, Qt::AlignHCenter);
        setFixedWidth(420);
        adjustSize();
        const QRect area = screen()->availableGeometry();
        move(area.center() - rect().center());
        ok->setMask(rounded(ok->size(), 20));
    }

  protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        setMask(rounded(size(), 30));
    }
};

// The main window, which shows the about box when it is first activated.
class Window : public QMainWindow
{
  protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMainWindow::event(event);
        if (event->type() == QEvent::WindowActivate && !activated_) {
            activated_ = true;
            // Its one item, "1" or "0" in quotes: shown unless it is another whole number than 1.
            QFile choice(
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Copyright.cnf")));
            bool number = false;
            const int shown =
                choice.open(QIODevice::ReadOnly)
                    ? QString::fromLatin1(choice.readLine()).remove(QLatin1Char('"')).trimmed().toInt(&number)
                    : 1;
            if (!number || shown == 1) {
                AboutBox box(this);
                box.exec();
            }
        }
        return handled;
    }

  private:
    bool activated_ = false;
};

} // namespace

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
    QStringList captions;
    QString name;
    if (sqlite3_step(first) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(first); ++i) {
            fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(first, i)),
                                        sqlite3_column_bytes(first, i));
            captions << QString::fromUtf8(sqlite3_column_name(first, i)) + QLatin1Char(':');
            if (qstrcmp(sqlite3_column_name(first, i), "Name_Firma") == 0)
                name = fields.last();
        }
    }
    sqlite3_finalize(first);
    if (fields.isEmpty())
        return 1;
    sqlite3_stmt* count = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Kunden_Tabelle", -1, &count, nullptr) != SQLITE_OK ||
        sqlite3_step(count) != SQLITE_ROW)
        return 1;
    const qint64 customers = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);

    Window window;
    window.setObjectName(QStringLiteral("Bare"));
    setUpIconTheme();
    addMenus(window.menuBar());
    addToolBar(window);
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < boxes; ++i) {
        grid->addWidget(new QLabel(captions.at(i % captions.size()), central), i / 4, 2 * (i % 4));
        grid->addWidget(new QLineEdit(fields.at(i % fields.size()), central), i / 4, 2 * (i % 4) + 1);
    }
    window.setCentralWidget(central);
    addStatusBar(window, customers);
    window.resize(1280, 700);
    zv::bench::FirstPaint probe(QStringLiteral("Bare"),
                                [&] { return QStringLiteral("%1 %2").arg(boxes).arg(name); });
    window.show();
    return app.exec();
}
