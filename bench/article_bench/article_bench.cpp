// The article window and the article pickers on 1,000,000 articles of varied lengths, umlauts,
// prices and VAT groups: each step of the program against the same window written in bare Qt on
// the same connection (the same reads: the rows counted where the window shows a count or a scroll
// bar, the ordered ids read in windows of 128 along an index, the rows read by id in blocks of 64;
// the same display: as many plain boxes of each kind set, a plain QTableView over a minimal model
// for a grid; the document picker's bare side keeps the same dialog of plain widgets, as the
// program keeps its picker from one opening to the next). The program defers the texts of its line, list and
// multi-line boxes to the next paint while it browses (a fixed list's entry and a check box are set at once),
// the bare window all its boxes: a run of steps is timed to the frame drawn after it on both sides, so every
// box is written inside the clock (a key of the quick search and a number search with each bare box as large
// as the program's box of the same field). The
// window's and the overview's openings are graded cold (a new connection for each timed opening on every
// side; the window's openings on the bench's connection are an INFO line). Prints "MS <case>", "RATIO <case>
// <program / bare Qt>", "MS <case>_bare", and the reads alone without display on "INFO <case>_raw". Goals:
// every step under 20 ms, 1,000 Next under 50 ms, the window's opening under 50 ms; every ratio at most 1.5.
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "bare_window.h"
#include "bench_bericht.h"
#include "kalte_oeffnung.h"
#include "masterdata/articles/ArtikelAusw.h"
#include "masterdata/articles/ArtikelInp.h"
#include "masterdata/articles/Lft_ArtikelAusw.h"
#include "masterdata/articles/ListArtikel.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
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
    // Numbers A0000000.., descriptions spread over the alphabet in lengths from a word to the whole
    // field, with umlauts; additions of one or two lines or none; prices, stock and VAT groups that
    // differ from article to article; every tenth article from supplier L7.
    db.execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Einheit, Grösse, Farbe, "
            "Umsatzsteuergruppe, AktBestand, Mindestbestand, Lagerartikel, Lagerort, Einkaufspreis, "
            "Preis1_1, "
            "ab_Einheit1_1, Preis2_1, ab_Einheit2_1, Lieferant1, Lieferanten_Nr1, Bestell_Nr1, "
            "Einkaufspreis1) "
            "SELECT printf('A%07d', i), "
            "char(65 + (i * 7) % 26) || CASE i % 6 WHEN 0 THEN 'rtikel' WHEN 1 THEN 'ußleiste Eiche geölt' "
            "WHEN 2 THEN 'chraube M8x40 verzinkt DIN 933' WHEN 3 THEN 'ärmedämmplatte 120 mm' "
            "WHEN 4 THEN 'ü' ELSE 'ontageset für Küchenarbeitsplatten' END || "
            "printf(' %07d', (i * 7919) % ?), "
            "CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN 'Zusatz ' || i "
            "WHEN 2 THEN 'Lieferung in Kartons zu je 10 Stück' || char(10) || 'Maße vor Ort prüfen' "
            "ELSE 'Größe nach Kundenwunsch; für Außenbereiche geeignet, witterungsbeständig' END, "
            "CASE i % 4 WHEN 0 THEN 'Stück' WHEN 1 THEN 'm' WHEN 2 THEN 'kg' ELSE 'Paket' END, "
            "CASE WHEN i % 3 = 0 THEN NULL ELSE printf('%d', 30 + i % 20) END, "
            "CASE i % 5 WHEN 0 THEN 'weiß' WHEN 1 THEN 'grün' WHEN 2 THEN NULL ELSE 'anthrazit' END, "
            "CASE WHEN i % 7 = 0 THEN 'Ermäßigt' ELSE 'Voll' END, (i * 13) % 500, 10 * (i % 4), i % 2, "
            "CASE WHEN i % 2 = 1 THEN 'Halle ' || (i % 9) || ', Regal ' || (i % 40) END, "
            "printf('%d,%02d', (i * 37) % 900, (i * 11) % 100), printf('%d,%02d', (i * 53) % 2000, (i * 7) % "
            "100), "
            "'1', printf('%d,%02d', (i * 47) % 1800, (i * 3) % 100), '10', "
            "CASE i % 3 WHEN 0 THEN 'Müller & Söhne GmbH' WHEN 1 THEN 'Schraubenwerk Süd' ELSE 'Holz "
            "Özdemir' END, "
            "CASE WHEN i % 10 = 0 THEN 'L7' ELSE 'L' || (i % 1000) END, 'B' || i, "
            "printf('%d,%02d', (i * 31) % 800, (i * 13) % 100) FROM n"),
        {Artikel, Artikel});
}

// The boxes of the article pane as the program's window has them (the other panes' boxes are kept
// as texts until their pane is first shown, in the program and here).
std::vector<zv::bench::BareBox> artikelBoxen()
{
    using zv::artikel::Boxart;
    using zv::bench::BareBox;
    std::vector<BareBox> boxen;
    for (int box = 0; box < zv::artikel::Anzahl_Boxen; ++box) {
        const Boxart art = zv::artikel::boxart(box);
        if (box >= zv::artikel::Einkaufspreis) {
            boxen.push_back(BareBox::Kept);
        } else if (art == Boxart::Mehrzeilig || box == zv::artikel::Lagerort) {
            boxen.push_back(BareBox::Memo);
        } else if (art == Boxart::EditierbareListe) {
            boxen.push_back(BareBox::EditableList);
        } else if (art == Boxart::Auswahlliste) {
            boxen.push_back(BareBox::List);
        } else if (art == Boxart::Haken) {
            boxen.push_back(BareBox::Check);
        } else {
            boxen.push_back(BareBox::Line);
        }
    }
    return boxen;
}

// The bare article window: the boxes of the fields, as many further plain boxes as the program's
// window shows besides them, the window of the program's size, and a label with the count.
class BareArtikelFenster
{
  public:
    BareArtikelFenster(const zv::bench::BoxCounts& programm, QSize groesse) : fenster_(artikelBoxen())
    {
        zv::bench::BoxCounts mehr = programm;
        const zv::bench::BoxCounts felder = fenster_.counts();
        mehr.lines -= felder.lines;
        mehr.lists -= felder.lists;
        mehr.editableLists -= felder.editableLists;
        mehr.memos -= felder.memos;
        mehr.checks -= felder.checks;
        fenster_.ergaenze(mehr);
        fenster_.resize(groesse);
        anzahl_ = new QLabel(&fenster_);
    }
    zv::bench::BareWindow& fenster() { return fenster_; }
    void zeigeAnzahl(long n) { anzahl_->setText(QStringLiteral("%1 Artikel").arg(n)); }

  private:
    zv::bench::BareWindow fenster_;
    QLabel* anzahl_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_first_article", "overview_last_row"});
    zv::bench::schritte(
        {"quick_search_key", "number_search", "document_picker_prefix", "supplier_order_picker"});
    zv::bench::schritte({{"next_1000", 50}});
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
        db.execute(QStringLiteral("INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe) VALUES ('Voll'), "
                                  "('Ermäßigt')"));
        fuelle(db);
    }
    zv::bench::RohLesen roh(db.handle(), "Artikel_Tabelle");
    Reihenfolge reihe(roh);
    zv::bench::BareRows bareZeilen(db.handle(), "Artikel_Tabelle");

    // The window, its record set opened, the count shown and the first article shown: the window
    // is shown and its pending events processed (its layout and first paint). Each run opens a
    // window of its own; the windows of the runs before are closed outside the clock. The bare
    // window is opened the same way, in turns with the program's.
    std::vector<std::unique_ptr<zv::ArtikelInp>> laeufe(3);
    std::vector<std::unique_ptr<BareArtikelFenster>> bareLaeufe(3);
    std::vector<double> oeffnungen;
    std::vector<double> bareOeffnungen;
    zv::bench::BoxCounts programmBoxen;
    QSize groesse;
    for (std::size_t lauf = 0; lauf < laeufe.size(); ++lauf) {
        if (lauf > 0) {
            laeufe[lauf - 1]->hide();
            bareLaeufe[lauf - 1]->fenster().hide();
        }
        QElapsedTimer uhr;
        uhr.start();
        laeufe[lauf] = std::make_unique<zv::ArtikelInp>();
        laeufe[lauf]->show();
        QApplication::processEvents();
        oeffnungen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (lauf == 0) {
            programmBoxen = zv::bench::countBoxes(*laeufe[lauf]);
            groesse = laeufe[lauf]->size();
        }
        laeufe[lauf]->hide();
        QApplication::processEvents();
        bareZeilen.vergiss();
        uhr.start();
        bareLaeufe[lauf] = std::make_unique<BareArtikelFenster>(programmBoxen, groesse);
        reihe.zaehle();
        const std::vector<sqlite3_int64> erste = reihe.vonVorn();
        bareLaeufe[lauf]->zeigeAnzahl(long(Artikel));
        bareLaeufe[lauf]->fenster().zeige(bareZeilen.row(erste, 0));
        bareLaeufe[lauf]->fenster().show();
        QApplication::processEvents();
        bareOeffnungen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        bareLaeufe[lauf]->fenster().hide();
        laeufe[lauf]->show();
        QApplication::processEvents();
    }
    programmBoxen.print("program window");
    bareLaeufe.front()->fenster().counts().print("bare window");
    // The first opening also loads what the program keeps for later windows (fonts, the toolbar's
    // pictures); the warm case is the median of the three openings, the graded one comes after.
    std::printf("# open_first_article first opening %.2f ms, bare %.2f ms\n", oeffnungen.front(),
                bareOeffnungen.front());
    std::printf("# deferred: the price and supplier panes are built when first shown; until then "
                "their boxes' texts are kept without widgets (next_1000 browses on the article pane)\n");
    const auto mitte = [](std::vector<double> zeiten) {
        std::sort(zeiten.begin(), zeiten.end());
        return zeiten[zeiten.size() / 2];
    };
    const double warmRoh = messe([&](int) {
        reihe.zaehle();
        roh.zeilen({reihe.vonVorn().front()});
    });
    std::unique_ptr<zv::ArtikelInp> fenster = std::move(laeufe.back());
    laeufe.clear();
    std::unique_ptr<BareArtikelFenster> bare = std::move(bareLaeufe.back());
    bareLaeufe.clear();
    fenster->hide();
    bare->fenster().hide();
    QApplication::processEvents();
    {
        // Graded cold: each opening on a connection of its own on every side, its statements
        // compiled inside the clock (the program's connection keeps the count while the file is
        // unchanged; a new one counts again). Each run's window is closed after its clock, before
        // its connection. The openings above, on the bench's connection, are an INFO line.
        std::unique_ptr<zv::ArtikelInp> kalt;
        const double programm = zv::bench::kaltGemessenProgramm(
            datei, 3,
            [&] {
                kalt = std::make_unique<zv::ArtikelInp>();
                kalt->show();
                QApplication::processEvents();
            },
            [&] {
                kalt.reset();
                QApplication::processEvents();
            });
        struct BareSeite {
            BareSeite(sqlite3* neu, const zv::bench::BoxCounts& boxen, QSize groesse)
                : lesen(neu, "Artikel_Tabelle"), folge(lesen), zeilen(neu, "Artikel_Tabelle"),
                  fenster(boxen, groesse)
            {
            }
            zv::bench::RohLesen lesen;
            Reihenfolge folge;
            zv::bench::BareRows zeilen;
            BareArtikelFenster fenster;
        };
        std::unique_ptr<BareSeite> bareKalt;
        const double bareZeit = zv::bench::kaltGemessen(
            datei, 3,
            [&](sqlite3* neu) {
                bareKalt = std::make_unique<BareSeite>(neu, programmBoxen, groesse);
                bareKalt->folge.zaehle();
                const std::vector<sqlite3_int64> erste = bareKalt->folge.vonVorn();
                bareKalt->fenster.zeigeAnzahl(long(Artikel));
                bareKalt->fenster.fenster().zeige(bareKalt->zeilen.row(erste, 0));
                bareKalt->fenster.fenster().show();
                QApplication::processEvents();
            },
            [&] {
                bareKalt.reset();
                QApplication::processEvents();
            });
        const double rohZeit = zv::bench::kaltGemessen(datei, 3, [&](sqlite3* neu) {
            zv::bench::RohLesen lesen(neu, "Artikel_Tabelle");
            Reihenfolge folge(lesen);
            folge.zaehle();
            lesen.zeilen({folge.vonVorn().front()});
        });
        zv::bench::vergleich("open_first_article", programm, bareZeit, rohZeit);
    }
    std::printf("INFO open_first_article_warm %.2f ms, bare %.2f ms, raw %.2f ms (the program with its kept "
                "count)\n",
                mitte(oeffnungen), mitte(bareOeffnungen), warmRoh);
    fenster->show();
    QApplication::processEvents();
    // The article window stays shown: what a case before left to paint is painted before the next
    // case's clock starts. The bare window is shown for its own steps only.
    const auto gemalt = [] { QApplication::processEvents(); };
    const auto bareZeigen = [&](bool an) {
        fenster->setVisible(!an);
        bare->fenster().setVisible(an);
        gemalt();
    };

    // The bare boxes paired with the program's boxes of the same fields, after the pairs given, for
    // SameBoxes (a box's frame and text are drawn at its size).
    const auto gleichGrosseBoxen = [&](std::vector<std::pair<QWidget*, const QWidget*>> paare) {
        for (int box = 0; box < zv::artikel::Anzahl_Boxen; ++box) {
            // Found by name: a box of a pane not built yet is none (and is not built for it).
            paare.emplace_back(bare->fenster().box(box),
                               fenster->findChild<QWidget*>(QStringLiteral("Text1_%1").arg(box)));
        }
        return paare;
    };

    if (laeuft("next_1000")) {
        gemalt();
        // 1,000 steps with Next, each article shown, and the window drawn after the last step; each
        // run walks other rows (the bare and the raw side yet others). The jump to a run's first row
        // is outside the clock on every side.
        const auto start = [](int lauf) { return long(Artikel) / 7 * (lauf + 1); };
        zv::db::Recordset& rs = fenster->session()->recordset();
        std::vector<double> programmZeiten;
        for (int lauf = 0; lauf < 3; ++lauf) {
            rs.setAbsolutePosition(start(lauf)); // the run's start, read before its clock
            gemalt();
            QElapsedTimer uhr;
            uhr.start();
            for (int i = 0; i < 1000; ++i) {
                fenster->NextDaten();
            }
            gemalt(); // the window drawn with the article reached
            programmZeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        const double programm = mitte(programmZeiten);
        bareZeigen(true);
        std::vector<double> bareZeiten;
        for (int lauf = 0; lauf < 3; ++lauf) {
            std::vector<sqlite3_int64> folge = reihe.vonVorn(start(lauf) + Artikel / 14);
            bareZeilen.vergiss();
            QElapsedTimer uhr;
            uhr.start();
            for (std::size_t i = 1; i <= 1000; ++i) {
                if (i == folge.size()) {
                    const std::vector<sqlite3_int64> mehr = reihe.weiter();
                    folge.insert(folge.end(), mehr.begin(), mehr.end());
                }
                bare->fenster().zeige(bareZeilen.row(folge, i));
            }
            gemalt();
            bareZeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        bareZeigen(false);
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
        zv::bench::vergleich("next_1000", programm, mitte(bareZeiten), mitte(rohZeiten));
    }

    if (laeuft("quick_search_key")) {
        gemalt();
        fenster->Combo2()->setCurrentIndex(1); // Bezeichnung
        sqlite3_stmt* ab = roh.prepare(
            "SELECT rowid FROM Artikel_Tabelle WHERE Bezeichnung >= ?1 ORDER BY Bezeichnung, rowid LIMIT 1");
        const auto suche = [&](const char* text) {
            sqlite3_bind_text(ab, 1, text, -1, SQLITE_STATIC);
            return zv::bench::RohLesen::zahlen(ab);
        };
        // The bare window's quick-search box: each key finds the first article from the text on.
        auto* schnell = static_cast<QLineEdit*>(bare->fenster().box(zv::artikel::Anzahl_Boxen));
        QObject::connect(schnell, &QLineEdit::textChanged, [&](const QString& text) {
            if (!text.isEmpty()) {
                const std::vector<sqlite3_int64> id = suche(text.toUtf8().constData());
                if (!id.empty()) {
                    bare->fenster().zeige(bareZeilen.row(id, 0));
                }
            }
        });
        const char* const anfaenge[] = {"q", "Mü"};
        // Each key ends with the window drawn with the article found (the program draws it while it
        // holds the hourglass).
        auto* suchtext = fenster->findChild<QLineEdit*>(QStringLiteral("Text4"));
        const double programm = messe([&](int lauf) {
            suchtext->clear();
            suchtext->setText(QString::fromUtf8(anfaenge[lauf % 2]));
            gemalt();
        });
        // The search box as the program's.
        std::optional<zv::bench::SameBoxes> gleichGross(std::in_place,
                                                        gleichGrosseBoxen({{schnell, suchtext}}));
        bareZeigen(true);
        const double bareZeit = messe([&](int lauf) {
            schnell->clear();
            schnell->setText(QString::fromUtf8(anfaenge[lauf % 2]));
            gemalt();
        });
        bareZeigen(false);
        gleichGross.reset();
        zv::bench::vergleich("quick_search_key", programm, bareZeit,
                             messe([&](int lauf) { roh.zeilen(suche(anfaenge[lauf % 2])); }));
    }

    if (laeuft("number_search")) {
        gemalt();
        // Each run searches another number, on every side: a number searched before would be found
        // in the list of hits the program's record set keeps, and its row among the bare side's rows.
        const auto nummer = [](int fall) {
            const int i = (Artikel / 3 + fall * std::max(1, Artikel / 12)) % Artikel;
            return "A" + std::to_string(i + 10'000'000).substr(1);
        };
        sqlite3_stmt* gesucht = roh.prepare("SELECT rowid FROM Artikel_Tabelle WHERE Bestellnummer = ?");
        const auto suche = [&](int fall) {
            zv::bench::RohLesen::bindeText(gesucht, 1, nummer(fall));
            return zv::bench::RohLesen::zahlen(gesucht);
        };
        // Each search ends with the window drawn with the article found: the boxes the program sets
        // at once and those it writes when drawn, and every bare box, are written inside the clock.
        const double programm = messe([&](int lauf) {
            zv::db::Recordset& rs = fenster->session()->recordset();
            rs.FindFirst(QStringLiteral("[Bestellnummer] = '%1'").arg(QString::fromStdString(nummer(lauf))));
            fenster->ShowCurrent_Artikel_Record();
            gemalt();
        });
        std::optional<zv::bench::SameBoxes> gleichGross(std::in_place, gleichGrosseBoxen({}));
        bareZeigen(true);
        const double bareZeit = messe([&](int lauf) {
            const std::vector<sqlite3_int64> id = suche(3 + lauf);
            bare->fenster().zeige(bareZeilen.row(id, 0));
            gemalt();
        });
        bareZeigen(false);
        gleichGross.reset();
        zv::bench::vergleich("number_search", programm, bareZeit,
                             messe([&](int lauf) { roh.zeilen(suche(6 + lauf)); }));
    }

    // The overview and the pickers are measured on their own: the article window is closed, as it
    // is not their owner (its deactivation would otherwise be painted inside their clocks).
    fenster->hide();
    gemalt();

    // A bare grid: a plain QTableView over a minimal model of `spalten` columns.
    struct BareGrid {
        BareGrid(zv::bench::BareRows& zeilen, int spalten) : modell(zeilen, spalten)
        {
            ansicht.setModel(&modell);
        }
        zv::bench::BareTableModel modell;
        QTableView ansicht;
    };

    // The bare document picker: the same dialog in plain Qt widgets (the two group lists, the search
    // box and its button, the hidden pane of three price groups and ten prices with their boxes, the
    // four buttons and the grid, in the same layouts), without the program's reads of lists,
    // captions and settings.
    struct BarePicker {
        BarePicker(zv::bench::BareRows& zeilen, int spalten) : grid(zeilen, spalten)
        {
            auto* haupt = new QVBoxLayout(&dialog);
            auto* oben = new QHBoxLayout;
            for (const char* titel : {"Artikelgruppe", "Untergruppe"}) {
                auto* gruppe = new QGroupBox(QString::fromUtf8(titel), &dialog);
                (new QVBoxLayout(gruppe))->addWidget(new QListWidget(gruppe));
                oben->addWidget(gruppe);
            }
            auto* seite = new QVBoxLayout;
            auto* suche = new QHBoxLayout;
            suche->addWidget(new QLabel(QStringLiteral("Bezeichnung/Zusatz:"), &dialog));
            suche->addWidget(new QLineEdit(&dialog), 1);
            suche->addWidget(new QPushButton(QStringLiteral("&Suchen"), &dialog));
            seite->addLayout(suche);
            auto* preise = new QGroupBox(QStringLiteral("Mengenunabhängige Preise"), &dialog);
            auto* raster = new QGridLayout(preise);
            auto* gruppen = new QHBoxLayout;
            for (int i = 0; i < 3; ++i)
                gruppen->addWidget(new QRadioButton(QStringLiteral("Preisgruppe%1").arg(i + 1), preise));
            raster->addLayout(gruppen, 0, 0, 1, 4);
            raster->addWidget(new QLabel(QStringLiteral("EUR"), preise), 1, 1);
            raster->addWidget(new QLabel(QStringLiteral("EUR"), preise), 1, 3);
            for (int k = 0; k < 10; ++k) {
                raster->addWidget(new QRadioButton(QStringLiteral("Preis%1").arg(k + 1), preise), 2 + k % 5,
                                  2 * (k / 5));
                raster->addWidget(new QLineEdit(preise), 2 + k % 5, 2 * (k / 5) + 1);
            }
            raster->addWidget(new QPushButton(QStringLiteral("Übernehmen"), preise), 7, 3);
            seite->addWidget(preise);
            seite->addStretch();
            preise->hide();
            oben->addLayout(seite, 1);
            haupt->addLayout(oben);
            grid.ansicht.setParent(&dialog);
            haupt->addWidget(&grid.ansicht, 1);
            auto* knoepfe = new QHBoxLayout;
            knoepfe->addStretch();
            for (const char* text : {"Spaltenbreiten definieren", "Ü&bernehmen", "&Abbrechen"})
                knoepfe->addWidget(new QPushButton(QString::fromUtf8(text), &dialog));
            haupt->addLayout(knoepfe);
            dialog.resize(1000, 600);
        }
        ~BarePicker() { grid.ansicht.setParent(nullptr); }
        QDialog dialog;
        BareGrid grid;
    };

    if (laeuft("overview_last_row")) {
        // The grid counts its rows (its scroll bar) and reads the last window of ids; the rows are
        // read when painted.
        // Graded cold: each opening on a connection of its own on every side, its statements
        // compiled inside the clock (the program's connection keeps the count while the file is
        // unchanged; a new one counts again). The opening again on the same connection, the program
        // with the count it kept, is an INFO line.
        const int spalten = zv::ListArtikel().sevgrid1()->gridModel().columnCount();
        const auto programmSchritt = [] {
            zv::ListArtikel ueberblick;
            ueberblick.Refresh_Grid();
            zv::ui::BoundGrid* grid = ueberblick.sevgrid1();
            grid->setCurrentRecordRow(grid->gridModel().rowCount() - 1);
        };
        const auto bareSchritt = [spalten](zv::bench::BareRows& zeilen, Reihenfolge& folge) {
            BareGrid grid(zeilen, spalten);
            folge.zaehle();
            std::vector<sqlite3_int64> ids = folge.vonHinten();
            std::reverse(ids.begin(), ids.end());
            grid.modell.setze(long(Artikel), long(Artikel) - long(ids.size()), std::move(ids));
            grid.ansicht.setCurrentIndex(grid.modell.index(Artikel - 1, 0));
        };
        const auto rohSchritt = [](Reihenfolge& folge) {
            folge.zaehle();
            folge.vonHinten();
        };
        const double programm = zv::bench::kaltGemessenProgramm(datei, 3, programmSchritt);
        const double bareZeit = zv::bench::kaltGemessen(datei, 3, [&](sqlite3* neu) {
            zv::bench::RohLesen lesen(neu, "Artikel_Tabelle");
            Reihenfolge folge(lesen);
            zv::bench::BareRows zeilen(neu, "Artikel_Tabelle");
            bareSchritt(zeilen, folge);
        });
        const double rohZeit = zv::bench::kaltGemessen(datei, 3, [&](sqlite3* neu) {
            zv::bench::RohLesen lesen(neu, "Artikel_Tabelle");
            Reihenfolge folge(lesen);
            rohSchritt(folge);
        });
        zv::bench::vergleich("overview_last_row", programm, bareZeit, rohZeit);
        const double warm = messe([&](int) { programmSchritt(); });
        const double warmBare = messe([&](int) { bareSchritt(bareZeilen, reihe); });
        const double warmRoh = messe([&](int) { rohSchritt(reihe); });
        std::printf("INFO overview_last_row_warm %.2f ms, bare %.2f ms, raw %.2f ms (the program with its "
                    "kept count)\n",
                    warm, warmBare, warmRoh);
    }

    if (laeuft("document_picker_prefix")) {
        // The articles whose number begins with the prefix, counted and their ids read in the
        // picker's order (a hundred: sorted at once); the rows are read when painted.
        sqlite3_stmt* anzahl = roh.prepare("SELECT count(*) FROM Artikel_Tabelle WHERE Bestellnummer >= "
                                           "'A00012' AND Bestellnummer < 'A00013'");
        sqlite3_stmt* ids =
            roh.prepare("SELECT rowid FROM Artikel_Tabelle WHERE Bestellnummer >= 'A00012' AND "
                        "Bestellnummer < 'A00013' ORDER BY Bezeichnung, rowid");
        // The program keeps its picker from one opening to the next and starts it afresh at each
        // (its lists and captions read again); the bare picker is kept as well. The first opening,
        // which builds the picker on both sides, is outside the clocks.
        zv::ArtikelAusw& erster = zv::ArtikelAusw::zurWahl(QStringLiteral("A00012"), {}, nullptr);
        erster.RefreshGrid();
        const int spalten = erster.sevgrid1()->gridModel().columnCount();
        erster.nachWahl();
        const double programm = messe([&](int) {
            zv::ArtikelAusw& picker = zv::ArtikelAusw::zurWahl(QStringLiteral("A00012"), {}, nullptr);
            picker.RefreshGrid(); // what its first activation does
        });
        erster.nachWahl();
        BarePicker barePicker(bareZeilen, spalten);
        const double bareZeit = messe([&](int) {
            const long n = long(zv::bench::RohLesen::zahlen(anzahl).front());
            barePicker.grid.modell.setze(n, 0, zv::bench::RohLesen::zahlen(ids));
        });
        zv::bench::vergleich("document_picker_prefix", programm, bareZeit, messe([&](int) {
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
        int spalten = 0;
        QSize pickerGroesse;
        zv::bench::BoxCounts pickerBoxen;
        {
            zv::Lft_ArtikelAusw picker;
            picker.show();
            QApplication::processEvents();
            spalten = picker.sevgrid1()->gridModel().columnCount();
            pickerGroesse = picker.size();
            pickerBoxen = zv::bench::countBoxes(picker);
        }
        pickerBoxen.print("supplier-order picker");
        const double programm = messe([&](int) {
            zv::Lft_ArtikelAusw picker;
            picker.show();
            QApplication::processEvents();
        });
        const double bareZeit = messe([&](int) {
            bareZeilen.vergiss();
            QWidget picker;
            BareGrid grid(bareZeilen, spalten); // taken from the picker before the picker goes
            auto* boxen = new zv::bench::BareWindow({});
            boxen->ergaenze(pickerBoxen);
            auto* spalte = new QVBoxLayout(&picker);
            spalte->addWidget(boxen);
            spalte->addWidget(&grid.ansicht);
            const long n = long(zv::bench::RohLesen::zahlen(anzahl).front());
            grid.modell.setze(n, 0, zv::bench::RohLesen::zahlen(ids));
            picker.resize(pickerGroesse);
            picker.show();
            QApplication::processEvents();
        });
        zv::bench::vergleich("supplier_order_picker", programm, bareZeit, messe([&](int) {
                                 zv::bench::RohLesen::zahlen(anzahl);
                                 std::vector<sqlite3_int64> erste = zv::bench::RohLesen::zahlen(ids);
                                 erste.resize(
                                     std::min<std::size_t>(erste.size(), zv::bench::RohLesen::Block));
                                 roh.zeilen(erste);
                             }));
    }
    return 0;
}
