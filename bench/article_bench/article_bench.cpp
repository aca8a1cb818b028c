// The article window and the article pickers on 1,000,000 articles: each step of the program against
// raw SQLite doing the reads the step must do, on the same connection (the rows counted where the
// window shows a count or a scroll bar, the ordered ids read in windows of 128 along an index, the
// rows read by id in blocks of 64). Prints "MS <case> <milliseconds>", "RATIO <case> <program /
// raw>" and "MS <case>_raw". Goal: every step under 100 ms, every ratio at most 2.
#include "app/fixed_lists.h"
#include "app/global_state.h"
#include "bench_bericht.h"
#include "masterdata/ArtikelAusw.h"
#include "masterdata/ArtikelInp.h"
#include "masterdata/Lft_ArtikelAusw.h"
#include "masterdata/ListArtikel.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace
{

// ZV_BENCH_ARTIKEL sets another number of articles.
const int Artikel = qEnvironmentVariableIsSet("ZV_BENCH_ARTIKEL")
                        ? qEnvironmentVariableIntValue("ZV_BENCH_ARTIKEL")
                        : 1'000'000;
// ZV_BENCH_NUR runs only the named case (for profiling one case).
bool laeuft(const char* fall)
{
    return !qEnvironmentVariableIsSet("ZV_BENCH_NUR") ||
           qEnvironmentVariable("ZV_BENCH_NUR") == QLatin1String(fall);
}
constexpr int Fenster = 128; // ids per window

// The median of three runs of `schritt(lauf)`.
double messe(const std::function<void(int lauf)>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 3; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(lauf);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[1];
}

// The articles in the window's order (description, then id): the ids and the description of the
// last one read, for the next window.
class Reihenfolge
{
  public:
    explicit Reihenfolge(zv::bench::RohLesen& roh)
        : erste_(roh.prepare("SELECT rowid, Bezeichnung FROM Artikel_Tabelle ORDER BY Bezeichnung, rowid "
                             "LIMIT ?1 OFFSET ?2")),
          letzte_(roh.prepare("SELECT rowid, Bezeichnung FROM Artikel_Tabelle ORDER BY Bezeichnung DESC, "
                              "rowid DESC LIMIT ?1")),
          nach_(roh.prepare("SELECT rowid, Bezeichnung FROM Artikel_Tabelle WHERE (Bezeichnung, rowid) > "
                            "(?1, ?2) ORDER BY Bezeichnung, rowid LIMIT ?3")),
          anzahl_(roh.prepare("SELECT count(*) FROM Artikel_Tabelle"))
    {
    }
    void zaehle() { zv::bench::RohLesen::zahlen(anzahl_); }
    std::vector<sqlite3_int64> vonVorn(long ab = 0)
    {
        sqlite3_bind_int(erste_, 1, Fenster);
        sqlite3_bind_int64(erste_, 2, ab);
        return lies(erste_);
    }
    std::vector<sqlite3_int64> vonHinten()
    {
        sqlite3_bind_int(letzte_, 1, Fenster);
        return lies(letzte_);
    }
    std::vector<sqlite3_int64> weiter()
    {
        zv::bench::RohLesen::bindeText(nach_, 1, letzteBezeichnung_);
        sqlite3_bind_int64(nach_, 2, letzteId_);
        sqlite3_bind_int(nach_, 3, Fenster);
        return lies(nach_);
    }

  private:
    std::vector<sqlite3_int64> lies(sqlite3_stmt* stmt)
    {
        return zv::bench::RohLesen::zahlen(stmt, [this](sqlite3_stmt* zeile) {
            letzteId_ = sqlite3_column_int64(zeile, 0);
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(zeile, 1));
            letzteBezeichnung_.assign(text ? text : "", std::size_t(sqlite3_column_bytes(zeile, 1)));
        });
    }

    sqlite3_stmt* erste_;
    sqlite3_stmt* letzte_;
    sqlite3_stmt* nach_;
    sqlite3_stmt* anzahl_;
    std::string letzteBezeichnung_;
    sqlite3_int64 letzteId_ = 0;
};

void fuelle(zv::db::Database& db)
{
    // Numbers A0000000.., descriptions spread over the alphabet, every tenth article from supplier L7.
    db.execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Einheit, Umsatzsteuergruppe, "
            "AktBestand, Mindestbestand, Preis1_1, ab_Einheit1_1, Lieferanten_Nr1, Bestell_Nr1) "
            "SELECT printf('A%07d', i), char(65 + (i * 7) % 26) || printf('rtikel %07d', (i * 7919) % ?), "
            "'Zusatz ' || i, 'Stück', 'Voll', i % 50, 10, '1,00', '1', "
            "CASE WHEN i % 10 = 0 THEN 'L7' ELSE 'L' || (i % 1000) END, 'B' || i FROM n"),
        {Artikel, Artikel});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    zv::ui::ScriptedResponder antworten;
    zv::fuelleFesteListen(zv::G());
    zv::G().AppPfad = ordner.path();
    // ZV_BENCH_DB names a firm file kept between runs: written once, opened as it is afterwards
    // (with the same ZV_BENCH_ARTIKEL).
    const QString datei = qEnvironmentVariableIsSet("ZV_BENCH_DB") ? qEnvironmentVariable("ZV_BENCH_DB")
                                                                   : ordner.filePath("Firma.mdb");
    const bool vorhanden = QFileInfo::exists(datei);
    zv::G().FirmenDB = vorhanden ? zv::db::Database::open(datei) : zv::schema::createFirmDatabase(datei);
    zv::G().DB_Offen = true;
    zv::G().Format_Menge = zv::G().Format_Preis = QStringLiteral("#,##0.00");
    zv::db::Database& db = zv::G().FirmenDB.value();
    if (!vorhanden) {
        db.execute(QStringLiteral("INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe) VALUES ('Voll')"));
        fuelle(db);
    }
    zv::bench::RohLesen roh(db.handle(), "Artikel_Tabelle");
    Reihenfolge reihe(roh);

    // The window, its record set opened, the count shown and the first article shown: the window
    // is shown and its pending events processed (its layout and first paint). Each run opens a
    // window of its own; the windows of the runs before are closed outside the clock.
    std::vector<std::unique_ptr<zv::ArtikelInp>> laeufe(3);
    std::vector<double> oeffnungen;
    for (std::size_t lauf = 0; lauf < laeufe.size(); ++lauf) {
        if (lauf > 0) {
            laeufe[lauf - 1]->hide();
        }
        QElapsedTimer uhr;
        uhr.start();
        laeufe[lauf] = std::make_unique<zv::ArtikelInp>();
        laeufe[lauf]->show();
        QApplication::processEvents();
        oeffnungen.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    // The first opening also loads what the program keeps for later windows (fonts, the toolbar's
    // pictures); the case is the median of the three openings.
    std::printf("# open_first_article first opening %.2f ms\n", oeffnungen.front());
    std::printf("# deferred: the price and supplier panes are built when first shown; until then "
                "their boxes' texts are kept without widgets (next_1000 browses on the article pane)\n");
    std::vector<double> sortiert = oeffnungen;
    std::sort(sortiert.begin(), sortiert.end());
    zv::bench::bericht("open_first_article", sortiert[1], messe([&](int) {
                           reihe.zaehle();
                           roh.zeilen({reihe.vonVorn().front()});
                       }));
    std::unique_ptr<zv::ArtikelInp> fenster = std::move(laeufe.back());
    laeufe.clear();
    // The article window stays shown: what a case before left to paint is painted before the next
    // case's clock starts.
    const auto gemalt = [] { QApplication::processEvents(); };

    if (laeuft("next_1000")) {
        gemalt();
        // 1,000 steps with Next, each article shown; each run walks other rows (the raw side yet
        // others). The jump to a run's first row is outside the clock on both sides.
        const auto start = [](int lauf) { return long(Artikel) / 7 * (lauf + 1); };
        zv::db::Recordset& rs = fenster->session()->recordset();
        rs.setAbsolutePosition(start(0));
        const double programm = messe([&](int lauf) {
            for (int i = 0; i < 1000; ++i) {
                fenster->NextDaten();
            }
            rs.setAbsolutePosition(start(lauf + 1)); // the next run's start, read before its clock
        });
        std::vector<double> rohZeiten;
        for (int lauf = 0; lauf < 3; ++lauf) {
            std::vector<sqlite3_int64> folge = reihe.vonVorn(start(lauf) + 3 * Artikel / 7);
            QElapsedTimer uhr;
            uhr.start();
            while (folge.size() < 1001) {
                const std::vector<sqlite3_int64> mehr = reihe.weiter();
                folge.insert(folge.end(), mehr.begin(), mehr.end());
            }
            folge.resize(1001);
            roh.zeilen(folge);
            rohZeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(rohZeiten.begin(), rohZeiten.end());
        zv::bench::bericht("next_1000", programm, rohZeiten[1]);
    }

    if (laeuft("quick_search_key")) {
        gemalt();
        fenster->Combo2()->setCurrentIndex(1); // Bezeichnung
        sqlite3_stmt* ab = roh.prepare(
            "SELECT rowid FROM Artikel_Tabelle WHERE Bezeichnung >= 'q' ORDER BY Bezeichnung, rowid "
            "LIMIT 1");
        zv::bench::bericht("quick_search_key", messe([&](int) {
                               fenster->Text4()->clear();
                               fenster->Text4()->setText(QStringLiteral("q"));
                           }),
                           messe([&](int) { roh.zeilen(zv::bench::RohLesen::zahlen(ab)); }));
    }

    if (laeuft("number_search")) {
        gemalt();
        const std::string nummer = "A" + std::to_string(Artikel / 2 + 10'000'000).substr(1);
        sqlite3_stmt* gesucht = roh.prepare("SELECT rowid FROM Artikel_Tabelle WHERE Bestellnummer = ?");
        zv::bench::bericht(
            "number_search", messe([&](int) {
                zv::db::Recordset& rs = fenster->session()->recordset();
                rs.FindFirst(QStringLiteral("[Bestellnummer] = '%1'").arg(QString::fromStdString(nummer)));
                fenster->ShowCurrent_Artikel_Record();
            }),
            messe([&](int) {
                zv::bench::RohLesen::bindeText(gesucht, 1, nummer);
                roh.zeilen(zv::bench::RohLesen::zahlen(gesucht));
            }));
    }

    // The overview and the pickers are measured on their own: the article window is closed, as it
    // is not their owner (its deactivation would otherwise be painted inside their clocks).
    fenster->hide();
    gemalt();

    if (laeuft("overview_last_row")) {
        // The grid counts its rows (its scroll bar) and reads the last window of ids; the rows are
        // read when painted.
        zv::bench::bericht("overview_last_row", messe([&](int) {
                               zv::ListArtikel ueberblick;
                               ueberblick.Refresh_Grid();
                               zv::ui::BoundGrid* grid = ueberblick.sevgrid1();
                               grid->setCurrentRecordRow(grid->gridModel().rowCount() - 1);
                           }),
                           messe([&](int) {
                               reihe.zaehle();
                               reihe.vonHinten();
                           }));
    }

    if (laeuft("document_picker_prefix")) {
        // The articles whose number begins with the prefix, counted and their ids read in the
        // picker's order (a hundred: sorted at once); the rows are read when painted.
        sqlite3_stmt* anzahl = roh.prepare("SELECT count(*) FROM Artikel_Tabelle WHERE Bestellnummer >= "
                                           "'A00012' AND Bestellnummer < 'A00013'");
        sqlite3_stmt* ids =
            roh.prepare("SELECT rowid FROM Artikel_Tabelle WHERE Bestellnummer >= 'A00012' AND "
                        "Bestellnummer < 'A00013' ORDER BY Bezeichnung, rowid");
        zv::bench::bericht("document_picker_prefix", messe([&](int) {
                               zv::ArtikelAusw picker(QStringLiteral("A00012"), {});
                               picker.RefreshGrid();
                           }),
                           messe([&](int) {
                               zv::bench::RohLesen::zahlen(anzahl);
                               zv::bench::RohLesen::zahlen(ids);
                           }));
    }

    if (laeuft("supplier_order_picker")) {
        // The picker shown with the articles of one supplier (first or second supplier): counted
        // (each article once), the first window of ids in description order merged from the two
        // supplier indexes, and the rows of the first screen read.
        zv::G().Akt_Kundennummer = QStringLiteral("L7");
        sqlite3_stmt* anzahl =
            roh.prepare("SELECT (SELECT count(*) FROM Artikel_Tabelle WHERE Lieferanten_Nr1 = 'L7') + "
                        "(SELECT count(*) FROM Artikel_Tabelle WHERE Lieferanten_Nr2 = 'L7' AND "
                        "(Lieferanten_Nr1 = 'L7') IS NOT TRUE)");
        sqlite3_stmt* ids =
            roh.prepare("SELECT rowid, Bezeichnung FROM Artikel_Tabelle WHERE Lieferanten_Nr1 = 'L7' UNION "
                        "SELECT rowid, Bezeichnung FROM Artikel_Tabelle WHERE Lieferanten_Nr2 = 'L7' ORDER "
                        "BY 2, 1 LIMIT 128");
        zv::bench::bericht("supplier_order_picker", messe([&](int) {
                               zv::Lft_ArtikelAusw picker;
                               picker.show();
                               QApplication::processEvents();
                           }),
                           messe([&](int) {
                               zv::bench::RohLesen::zahlen(anzahl);
                               std::vector<sqlite3_int64> erste = zv::bench::RohLesen::zahlen(ids);
                               erste.resize(std::min<std::size_t>(erste.size(), zv::bench::RohLesen::Block));
                               roh.zeilen(erste);
                           }));
    }
    return 0;
}
