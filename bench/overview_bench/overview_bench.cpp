// The overviews of customer documents on a firm of 1,000,000 stored documents of 10 positions each
// (a first argument gives another count), spread over ten years: opening the invoice overview for
// one year and showing its first row, against the same window written in bare Qt doing the same
// reads and writes (graded) and against raw SQLite alone (INFO); moving the selection by one row
// (positions copied into the work table, the preview asked for and rendered after the move), and
// jumping to the last row, each against raw SQLite doing the same reads and writes; then printing a document
// of 100 positions and the document list of one year to PDF against raw SQLite reading the same rows and a
// raw QPdfWriter drawing the same pages as the layouts (heads, captions, every row's texts in the layouts'
// fonts, carry-over lines, totals, page numbers; druck_faelle.cpp) (a second argument keeps the firm in that
// folder for the next run). Prints "MS <case> <milliseconds>" and "RATIO <case> <program / raw>" ("<program /
// bare Qt>" for the opening, its raw reads on "INFO open_year_raw"). Goal: open and move under 100 ms, each
// ratio at most 1.5.
#include "bare_window.h"
#include "bench_bericht.h"
#include "druck_faelle.h"

#include "app/state/global_state.h"
#include "overviews/BelegFormularwahl.h"
#include "overviews/BelegUeberblick.h"
#include "overviews/beleg_auswahl.h"
#include "overviews/beleg_ueberblick_art.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::bericht;

constexpr int Positionen = 10;
constexpr int Jahre = 10;
constexpr int ErstesJahr = 2015;
constexpr int Laeufe = 5;
constexpr int Zeilenlaeufe = 51; // a move costs a fraction of a millisecond: more runs for a steady median

double millis(const std::function<void()>& schritt, const std::function<void()>& danach = {},
              int laeufe = Laeufe)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (danach)
            danach();
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

class Anweisung
{
  public:
    Anweisung(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Anweisung() { sqlite3_finalize(s_); }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;
    sqlite3_stmt* operator*() const { return s_; }
    // Every column of every row read once.
    void lies()
    {
        while (sqlite3_step(s_) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s_); ++i)
                sqlite3_column_text(s_, i);
        }
        sqlite3_reset(s_);
    }
    void fuehreAus()
    {
        sqlite3_step(s_);
        sqlite3_reset(s_);
    }

  private:
    sqlite3_stmt* s_ = nullptr;
};

// The stored documents: numbers "1000000" upwards in date order, dates spread evenly over the
// years, each with `Positionen` positions.
void fuelleFirma(sqlite3* db, int belege)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Anweisung kopf(db,
                   "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
                   "Kundennummer, Name_Firma, Anschrift1, Anschrift3, Anschrift4, SummeNetto, SummeBrutto, "
                   "R_SortDatum, Währung, Sammelrechnung) VALUES (2, ?, ?, ?, 'K1', 'Muster GmbH', "
                   "'Muster GmbH', 'Hauptstr. 1', '50667 Köln', '100,00', '119,00', ?, 'EUR', 0)");
    Anweisung position(db,
                       "INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
                       "MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, "
                       "Rechnungsnummer) VALUES ('A', 'Schraube', '1', '10,00', '19', '10,00', '11,90', ?, "
                       "'S', ?)");
    const QDate start(ErstesJahr, 1, 1);
    const qint64 tage = start.daysTo(QDate(ErstesJahr + Jahre, 1, 1));
    for (int i = 0; i < belege; ++i) {
        const QDate datum = start.addDays(qint64(i) * tage / belege);
        const std::string nummer = std::to_string(1000000 + i);
        const std::string zeit = datum.toString(Qt::ISODate).toStdString() + " 00:00:00";
        sqlite3_bind_int(*kopf, 1, i % 3 == 0 ? 1 : 0);
        sqlite3_bind_text(*kopf, 2, zeit.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(*kopf, 3, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(*kopf, 4, datum.year() * 10000 + datum.month() * 100 + datum.day());
        kopf.fuehreAus();
        for (int p = 1; p <= Positionen; ++p) {
            sqlite3_bind_int(*position, 1, p);
            sqlite3_bind_text(*position, 2, nummer.c_str(), -1, SQLITE_TRANSIENT);
            position.fuehreAus();
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Raw SQLite: the work table filled with the positions of one document, every stored field as the
// program copies them (article group and subgroup included).
class Positionskopie
{
  public:
    explicit Positionskopie(sqlite3* db)
        : db_(db), leeren_(db, "DELETE FROM Bestell_Tabelle"),
          kopieren_(
              db,
              "INSERT INTO Bestell_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
              "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, "
              "Rabatt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Artikelgruppe, "
              "Untergruppe) SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, Abmessungen, "
              "Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, Rabatt_Prozent, "
              "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Artikelgruppe, Untergruppe "
              "FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = ? ORDER BY rowid")
    {
    }
    void kopiere(const std::string& nummer)
    {
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        leeren_.fuehreAus();
        sqlite3_bind_text(*kopieren_, 1, nummer.c_str(), -1, SQLITE_TRANSIENT);
        kopieren_.fuehreAus();
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

  private:
    sqlite3* db_;
    Anweisung leeren_;
    Anweisung kopieren_;
};

// The number of a document row read by a statement's first row.
std::string ersteNummer(Anweisung& abfrage)
{
    std::string nummer;
    while (sqlite3_step(*abfrage) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(*abfrage); ++i)
            sqlite3_column_text(*abfrage, i);
        if (nummer.empty())
            nummer = reinterpret_cast<const char*>(sqlite3_column_text(*abfrage, 4));
    }
    sqlite3_reset(*abfrage);
    return nummer;
}

const char* const JahrFilter = "VendrakArt = 2 AND Sammelrechnung = 0 AND R_SortDatum >= 20240101 AND "
                               "R_SortDatum <= 20241231";

// The overviews' order: by date (R_SortDatum, then the stored date), then number, then as added.
const char* const Reihenfolge = "R_SortDatum, Rechnungsdatum, Rechnungsnummer, rowid";
const char* const Rueckwaerts = "R_SortDatum DESC, Rechnungsdatum DESC, Rechnungsnummer DESC, rowid DESC";

// The first window of the year's ordered keys (row id and sort values) read from one end.
std::string fensterSql(const char* folge)
{
    return std::string("SELECT rowid, R_SortDatum, Rechnungsdatum, Rechnungsnummer FROM Rechnung_Tabelle "
                       "WHERE ") +
           JahrFilter + " ORDER BY " + folge + " LIMIT 128";
}

// The row id first read by a window.
sqlite3_int64 ersteId(Anweisung& fenster)
{
    sqlite3_int64 erste = -1;
    while (sqlite3_step(*fenster) == SQLITE_ROW) {
        if (erste < 0)
            erste = sqlite3_column_int64(*fenster, 0);
        for (int i = 1; i < sqlite3_column_count(*fenster); ++i)
            sqlite3_column_value(*fenster, i);
    }
    sqlite3_reset(*fenster);
    return erste;
}

// Every row id read by a window, in its order.
std::vector<sqlite3_int64> alleIds(Anweisung& fenster)
{
    std::vector<sqlite3_int64> ids;
    while (sqlite3_step(*fenster) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(*fenster, 0));
    sqlite3_reset(*fenster);
    return ids;
}

// What the program's overview window holds, counted once: the bare window builds as many of each.
struct Fensterteile {
    int befehle = 0;         // the menu's commands
    int spalten = 0;         // the grid's columns
    int vorschauKnoepfe = 0; // the preview's tool buttons
    int beschriftungen = 0;  // the form pane's captions, boxes, buttons and options
    int boxen = 0;
    int knoepfe = 0;
    int optionen = 0;
    int formulartyp = 0; // whose forms the list shows at the opening
};

Fensterteile zaehleTeile(const zv::ViewRechn2& fenster)
{
    Fensterteile teile;
    teile.befehle = int(fenster.mnuRechnung->actions().size());
    teile.spalten = fenster.sevgrid1->gridModel().columnCount();
    const QWidget& wahl = *fenster.formularwahl;
    for (const QToolBar* leiste : wahl.findChildren<QToolBar*>())
        teile.vorschauKnoepfe += int(leiste->actions().size());
    teile.beschriftungen = int(wahl.findChildren<QLabel*>().size());
    teile.boxen = int(wahl.findChildren<QLineEdit*>().size());
    teile.knoepfe = int(wahl.findChildren<QPushButton*>().size());
    teile.optionen = int(wahl.findChildren<QRadioButton*>().size());
    teile.formulartyp = zv::ueberblick::formulartypDerOption(
        zv::ueberblick::variante(zv::ueberblick::Fenster::Rechnungen).optionBeimLaden);
    return teile;
}

// The overview written in bare Qt: a maximized dialog with a menu of as many commands, a plain table
// view over a minimal model of the year's rows (cells read by id when drawn), and the form pane: a
// preview area (a tool bar of as many buttons over a scroll area) beside a frame with the list of
// the forms and as many plain captions, boxes, buttons and options as the program's pane has.
struct BareUeberblick {
    BareUeberblick(zv::bench::BareRows& zeilen, const Fensterteile& teile) : modell(zeilen, teile.spalten)
    {
        fenster.setWindowFlag(Qt::WindowMaximizeButtonHint);
        auto* leiste = new QMenuBar(&fenster);
        QMenu* menue = leiste->addMenu(QStringLiteral("&Rechnung"));
        for (int i = 0; i < teile.befehle; ++i)
            menue->addAction(QStringLiteral("Befehl %1").arg(i + 1));
        ansicht = new QTableView(&fenster);
        ansicht->setModel(&modell);
        auto* wahl = new QWidget(&fenster);
        auto* vorschau = new QWidget(wahl);
        auto* vorschauSpalte = new QVBoxLayout(vorschau);
        auto* werkzeuge = new QToolBar(vorschau);
        for (int i = 0; i < teile.vorschauKnoepfe; ++i)
            werkzeuge->addAction(QStringLiteral("%1").arg(i + 1));
        vorschauSpalte->addWidget(werkzeuge);
        vorschauSpalte->addWidget(new QScrollArea(vorschau), 1);
        auto* rahmen = new QFrame(wahl);
        rahmen->setFrameShape(QFrame::StyledPanel);
        auto* spalte = new QVBoxLayout(rahmen);
        liste = new QListWidget(rahmen);
        spalte->addWidget(liste, 1);
        for (int i = 0; i < teile.beschriftungen; ++i)
            spalte->addWidget(new QLabel(QStringLiteral("Feld %1:").arg(i + 1), rahmen));
        for (int i = 0; i < teile.boxen; ++i)
            spalte->addWidget(new QLineEdit(rahmen));
        for (int i = 0; i < teile.knoepfe; ++i)
            spalte->addWidget(new QPushButton(QStringLiteral("Knopf %1").arg(i + 1), rahmen));
        for (int i = 0; i < teile.optionen; ++i)
            spalte->addWidget(new QRadioButton(QStringLiteral("Option %1").arg(i + 1), rahmen));
        auto* unten = new QHBoxLayout(wahl);
        unten->addWidget(vorschau, 3);
        unten->addWidget(rahmen, 1);
        auto* ganz = new QVBoxLayout(&fenster);
        ganz->setMenuBar(leiste);
        ganz->addWidget(ansicht, 1);
        ganz->addWidget(wahl, 2);
        fenster.setWindowState(fenster.windowState() | Qt::WindowMaximized);
    }
    zv::bench::BareTableModel modell;
    QDialog fenster; // goes before the model its view shows
    QTableView* ansicht = nullptr;
    QListWidget* liste = nullptr;
};

// Opening the overview of one year and showing its first row.
void fallOeffnen(sqlite3* db)
{
    const double programm = millis([] { zv::ViewRechn2 fenster; });
    // Raw SQLite reads what the grid needs from its open: the count, the first window of the
    // ordered keys along the period's index, then the first row and its positions.
    Positionskopie kopie(db);
    const std::string zaehlen = std::string("SELECT count(*) FROM Rechnung_Tabelle WHERE ") + JahrFilter;
    Anweisung anzahl(db, zaehlen.c_str());
    Anweisung fenster(db, fensterSql(Reihenfolge).c_str());
    Anweisung zeilenwahl(db, "SELECT * FROM Rechnung_Tabelle WHERE rowid = ?");
    const double roh = millis([&] {
        anzahl.lies();
        sqlite3_bind_int64(*zeilenwahl, 1, ersteId(fenster));
        kopie.kopiere(ersteNummer(zeilenwahl));
    });
    // Bare: the same window in bare Qt (see BareUeberblick), the year's rows counted and the first
    // window of their ordered ids read, the first row made current, the forms of the list read from
    // the firm, then the first row read and its positions copied as the raw side does.
    const Fensterteile teile = [] {
        const zv::ViewRechn2 vorbild;
        return zaehleTeile(vorbild);
    }();
    zv::bench::BareRows bareZeilen(db, "Rechnung_Tabelle");
    Anweisung formulare(db,
                        "SELECT Beschreibung, Kopien, Dateiname FROM Formular_Tabelle WHERE Formulartyp = ? "
                        "ORDER BY Beschreibung, rowid");
    const double bare = millis(
        [&] {
            BareUeberblick ueberblick(bareZeilen, teile);
            sqlite3_step(*anzahl);
            const long n = long(sqlite3_column_int64(*anzahl, 0));
            sqlite3_reset(*anzahl);
            std::vector<sqlite3_int64> ids = alleIds(fenster);
            const sqlite3_int64 erste = ids.empty() ? -1 : ids.front();
            ueberblick.modell.setze(n, 0, std::move(ids));
            ueberblick.ansicht->setCurrentIndex(ueberblick.modell.index(0, 0));
            sqlite3_bind_int(*formulare, 1, teile.formulartyp);
            while (sqlite3_step(*formulare) == SQLITE_ROW) {
                ueberblick.liste->addItem(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*formulare, 0)),
                                      sqlite3_column_bytes(*formulare, 0)));
            }
            sqlite3_reset(*formulare);
            ueberblick.liste->setCurrentRow(0);
            sqlite3_bind_int64(*zeilenwahl, 1, erste);
            kopie.kopiere(ersteNummer(zeilenwahl));
        },
        [&] { bareZeilen.vergiss(); });
    zv::bench::vergleich("open_year", programm, bare, roh);
}

// Moving the selection one row down; the preview follows once the move has returned.
void fallZeileWeiter(sqlite3* db, zv::ViewRechn2& fenster)
{
    int zeile = 0;
    const double programm = millis([&] { fenster.sevgrid1->setCurrentRecordRow(++zeile); },
                                   [&] { fenster.formularwahl->rendereAusstehendeVorschau(); }, Zeilenlaeufe);
    const double vorschau = millis([&] {
        fenster.sevgrid1->setCurrentRecordRow(++zeile);
        fenster.formularwahl->rendereAusstehendeVorschau();
    });
    // Raw SQLite moves over the year's rows in the overview's order as the program does (the row
    // ids come from the first window of ordered keys, which the grid holds from its open): the
    // selected row read by its id, then its document's positions copied into the work table. The
    // program's move is timed after the preview of the row before it was rendered, as every move of
    // a user is; that render leaves the processor's caches cold. So each raw step is timed in the
    // same state: after it, untimed, the program selects the same row and renders its preview. Raw
    // steps back to back, with warm caches no user move has, are printed on a line of their own.
    Positionskopie kopie(db);
    Anweisung zeilenwahl(db, "SELECT * FROM Rechnung_Tabelle WHERE rowid = ?");
    Anweisung schluessel(db, fensterSql(Reihenfolge).c_str());
    const std::vector<sqlite3_int64> ids = alleIds(schluessel);
    const auto rohschritt = [&] {
        sqlite3_bind_int64(*zeilenwahl, 1, ids.empty() ? -1 : ids[std::size_t(zeile) % ids.size()]);
        kopie.kopiere(ersteNummer(zeilenwahl));
    };
    ++zeile;
    const double roh = millis(
        rohschritt,
        [&] {
            fenster.sevgrid1->setCurrentRecordRow(zeile++);
            fenster.formularwahl->rendereAusstehendeVorschau();
        },
        Zeilenlaeufe);
    const double rohWarm = millis(
        [&] {
            rohschritt();
            ++zeile;
        },
        {}, Zeilenlaeufe);
    bericht("move_row", programm, roh);
    std::printf("# move_row defers to the next turn of the event loop (rendered untimed after each move): "
                "the preview of the new row, and freeing the pages of the preview before\n");
    std::printf("# move_row_raw_back_to_back %.2f (raw steps without a preview between them)\n", rohWarm);
    std::printf("MS move_row_with_preview %.2f\n", vorschau);
    std::fflush(stdout);
}

// Jumping to the last row of the year.
void fallLetzteZeile(sqlite3* db, zv::ViewRechn2& fenster)
{
    const int letzte = fenster.sevgrid1->gridModel().rowCount() - 1;
    const double programm = millis([&] { fenster.sevgrid1->setCurrentRecordRow(letzte); },
                                   [&] {
                                       fenster.sevgrid1->setCurrentRecordRow(0);
                                       fenster.formularwahl->leereVorschau();
                                   });
    // Raw SQLite reads the last window of the ordered keys from the end, as the program does.
    Positionskopie kopie(db);
    Anweisung letztesFenster(db, fensterSql(Rueckwaerts).c_str());
    Anweisung zeilenwahl(db, "SELECT * FROM Rechnung_Tabelle WHERE rowid = ?");
    const double roh = millis([&] {
        sqlite3_bind_int64(*zeilenwahl, 1, ersteId(letztesFenster));
        kopie.kopiere(ersteNummer(zeilenwahl));
    });
    bericht("last_row", programm, roh);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_year"});
    zv::bench::schritte({"move_row", "move_row_with_preview", "last_row"});
    const int belege = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
    zv::ui::ScriptedResponder antworten;
    // A second argument names a folder that keeps the filled firm between runs (filling a million
    // documents takes minutes); without one the firm lives in a temporary folder.
    QTemporaryDir temporaer;
    const QString ordner = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporaer.path();
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(QStringLiteral("Firma_%1.mdb").arg(belege));
    const bool vorhanden = argc > 2 && QFile::exists(pfad);
    if (!vorhanden)
        zv::schema::createFirmDatabase(pfad);
    zv::GlobalState& g = zv::G();
    g.AppPfad = ordner;
    // The default layouts lie in the program folder as after an installation, so that the preview
    // after a move renders the document on its layout (without them it would render nothing).
    for (const QString& layout : QDir(QStringLiteral(ZV_LAYOUT_DIR)).entryList({QStringLiteral("*.lst")})) {
        QFile::remove(QDir(ordner).filePath(layout));
        QFile::copy(QStringLiteral(ZV_LAYOUT_DIR "/") + layout, QDir(ordner).filePath(layout));
    }
    g.FirmenDB = zv::db::Database::open(pfad);
    g.DB_Offen = true;
    g.Fakturierungsart = QStringLiteral("Netto");
    g.Format_Preis = QStringLiteral("#,##0.00");
    g.Homewaehrung = QStringLiteral("EUR");
    zv::db::Database& db = *g.FirmenDB;
    if (!vorhanden) {
        db.execute(
            QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K1', 'Muster')"));
        db.execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma) VALUES ('Zorbel Handel')"));
        fuelleFirma(db.handle(), belege);
    }
    g.Rechnungsfilter = zv::ueberblick::rechnungsfilter({QDate(2024, 1, 1), QDate(2024, 12, 31)});

    fallOeffnen(db.handle());
    zv::ViewRechn2 fenster;
    fallZeileWeiter(db.handle(), fenster);
    fallLetzteZeile(db.handle(), fenster);

    zv::bench::fallBelegDrucken(db, ordner);
    zv::bench::fallBeleglisteDrucken(db, ordner);
    return 0;
}
