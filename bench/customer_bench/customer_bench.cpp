// The customer window on 1,000,000 customers (every field filled): each step of the program against
// the same window written in bare Qt on the same connection (the same lazy reads: the rows
// counted, the ordered ids read in windows along the sort's index, rows read by id in blocks of
// 64; the same display: as many plain boxes of each kind set, a plain QTableView over a minimal
// model for the overview). The program defers its box texts to the next paint while it browses, and
// so does the bare window: a run of steps is timed to the frame drawn after it on both sides (a key
// of the quick search to the frame drawn after it, the bare boxes of the program's boxes' sizes). The
// opening is graded cold (a new connection for each timed opening on every side). Prints "MS
// <case> <milliseconds>", "RATIO <case> <program / bare Qt>", "MS <case>_bare", the reads alone without
// display on "INFO <case>_raw", and "CPU <case> ..." with the thread's processor time of the program and the
// bare side (steadier on a shared machine). Goal: every step under 20 ms (1,000 Next under 50 ms), every
// ratio at most 1.5.
#include "../db_bench/customer_rows.h"
#include "app/state/firm_settings.h"
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "bare_window.h"
#include "bench_bericht.h"
#include "kalte_oeffnung.h"
#include "masterdata/customers/KundenMaske.h"
#include "masterdata/customers/ListKunden.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

// ZV_BENCH_KUNDEN sets another number of customers (for profiling).
const int Kunden = qEnvironmentVariableIsSet("ZV_BENCH_KUNDEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_KUNDEN")
                       : 1'000'000;
// ZV_BENCH_NUR runs only the named case after the opening (for profiling one case).
bool laeuft(const char* fall)
{
    return !qEnvironmentVariableIsSet("ZV_BENCH_NUR") ||
           qEnvironmentVariable("ZV_BENCH_NUR") == QLatin1String(fall);
}
constexpr int Laeufe = 3;
constexpr int KurzeLaeufe = 21; // steps well under a millisecond: more runs for a steady median
constexpr int Fenster = 128;    // ids per window
constexpr int Oeffnungen = 9;   // openings of each side, taken in turns

// Wall-clock and this thread's processor time: on a shared machine the processor time varies less.
struct Messung {
    double ms = 0;
    double cpu = 0;
};

double cpuMillis()
{
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return double(zeit.tv_sec) * 1e3 + double(zeit.tv_nsec) / 1e6;
}

class Stoppuhr
{
  public:
    Stoppuhr() : cpu_(cpuMillis()) { uhr_.start(); }
    Messung stand() const { return {double(uhr_.nsecsElapsed()) / 1e6, cpuMillis() - cpu_}; }

  private:
    QElapsedTimer uhr_;
    double cpu_;
};

// The medians of several runs.
Messung median(std::vector<Messung> laeufe)
{
    const auto mitte = [&](double Messung::*wert) {
        std::vector<double> werte;
        for (const Messung& lauf : laeufe) {
            werte.push_back(lauf.*wert);
        }
        std::sort(werte.begin(), werte.end());
        return werte[werte.size() / 2];
    };
    return {mitte(&Messung::ms), mitte(&Messung::cpu)};
}

// The medians of `laeufe` runs of `schritt(lauf)`.
Messung millis(const std::function<void(int lauf)>& schritt, int laeufe = Laeufe)
{
    std::vector<Messung> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        const Stoppuhr uhr;
        schritt(i);
        zeiten.push_back(uhr.stand());
    }
    return median(zeiten);
}

void bericht(const char* fall, Messung programm, Messung bare, Messung roh)
{
    std::printf("MS %s %.2f\n", fall, programm.ms);
    std::printf("RATIO %s %.2f\n", fall, bare.ms > 0 ? programm.ms / bare.ms : 0.0);
    std::printf("MS %s_bare %.2f\n", fall, bare.ms);
    std::printf("INFO %s_raw %.2f ms, program / raw %.2f\n", fall, roh.ms,
                roh.ms > 0 ? programm.ms / roh.ms : 0.0);
    std::printf("CPU %s %.2f bare %.2f ratio %.2f\n", fall, programm.cpu, bare.cpu,
                bare.cpu > 0 ? programm.cpu / bare.cpu : 0.0);
    std::fflush(stdout);
}

// Raw SQLite on the program's connection (its collation is registered there): a browsable cursor
// over the customers in the window's order, written without the layer.
class Roh
{
  public:
    explicit Roh(sqlite3* db) : db_(db), lesen_(db, "Kunden_Tabelle")
    {
        oeffnungUebersetzen();
        const std::string spalten = "SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle";
        letzte_ = prepare(
            (spalten + " ORDER BY Name_Firma DESC, Vorname DESC, Ort DESC, Strasse DESC, rowid DESC LIMIT ?1")
                .c_str());
        nach_ = prepare((spalten + " WHERE (Name_Firma, Vorname, Ort, Strasse, rowid) > (?1, ?2, ?3, ?4, ?5)"
                                   " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT ?6")
                            .c_str());
        punkt_ =
            prepare("SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle WHERE rowid = ?");
    }
    ~Roh() { oeffnungVerwerfen(); }
    Roh(const Roh&) = delete;
    Roh& operator=(const Roh&) = delete;
    // The statements an opening runs (count, first window, one row), compiled again and those before
    // dropped, as a first opening must compile them: the program's record set compiles its own at
    // every opening and drops those of the one before.
    void oeffnungUebersetzen()
    {
        oeffnungVerwerfen();
        const auto uebersetzen = [this](const char* sql) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db_), sql);
                std::exit(1);
            }
            return stmt;
        };
        zeile_ = uebersetzen("SELECT * FROM Kunden_Tabelle WHERE rowid = ?");
        erste_ = uebersetzen("SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle"
                             " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT ?1 OFFSET ?2");
        anzahl_ = uebersetzen("SELECT count(*) FROM Kunden_Tabelle");
    }
    sqlite3_stmt* prepare(const std::string& sql) { return lesen_.prepare(sql); }
    long anzahl()
    {
        sqlite3_step(anzahl_);
        const long n = long(sqlite3_column_int64(anzahl_, 0));
        sqlite3_reset(anzahl_);
        return n;
    }
    // A window of ids from the first row (after `ab` rows), from the last row backward, or after
    // the last id read.
    std::vector<sqlite3_int64> vonVorn(long ab = 0)
    {
        sqlite3_bind_int(erste_, 1, Fenster);
        sqlite3_bind_int64(erste_, 2, ab);
        return lies(erste_);
    }
    std::vector<sqlite3_int64> vonHinten()
    {
        sqlite3_bind_int(letzte_, 1, Fenster);
        auto ids = lies(letzte_);
        std::reverse(ids.begin(), ids.end());
        return ids;
    }
    std::vector<sqlite3_int64> weiter()
    {
        // Copied when bound: reading the window overwrites them with the values of its rows.
        for (int i = 0; i < 4; ++i) {
            sqlite3_bind_text(nach_, i + 1, letzterWert_[std::size_t(i)].data(),
                              int(letzterWert_[std::size_t(i)].size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(nach_, 5, letzteId_);
        sqlite3_bind_int(nach_, 6, Fenster);
        return lies(nach_);
    }
    // The sort values of one row (where a jump to it stands in the order).
    void punkt(sqlite3_int64 id)
    {
        sqlite3_bind_int64(punkt_, 1, id);
        sqlite3_step(punkt_);
        merke(punkt_);
        sqlite3_reset(punkt_);
    }
    // Every field of one row, as a window showing it reads them.
    void zeile(sqlite3_int64 id)
    {
        sqlite3_bind_int64(zeile_, 1, id);
        if (sqlite3_step(zeile_) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(zeile_); ++i) {
                sqlite3_column_text(zeile_, i);
            }
        }
        sqlite3_reset(zeile_);
    }
    // Every field of up to 64 rows by id, in one statement; `jede` sees each row.
    void bloecke(const std::vector<sqlite3_int64>& ids, const std::function<void(sqlite3_stmt*)>& jede = {})
    {
        lesen_.zeilen(ids, [&jede](sqlite3_stmt* stmt) {
            if (jede) {
                jede(stmt);
            }
        });
    }

  private:
    std::vector<sqlite3_int64> lies(sqlite3_stmt* stmt)
    {
        return zv::bench::RohLesen::zahlen(stmt, [this](sqlite3_stmt* zeile) { merke(zeile); });
    }
    void merke(sqlite3_stmt* stmt)
    {
        letzteId_ = sqlite3_column_int64(stmt, 0);
        for (int i = 0; i < 4; ++i) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i + 1));
            letzterWert_[std::size_t(i)].assign(text ? text : "",
                                                std::size_t(sqlite3_column_bytes(stmt, i + 1)));
        }
    }

    void oeffnungVerwerfen()
    {
        for (sqlite3_stmt* stmt : {zeile_, erste_, anzahl_}) {
            sqlite3_finalize(stmt);
        }
    }

    sqlite3* db_;
    zv::bench::RohLesen lesen_;      // owns every statement below but those of an opening
    sqlite3_stmt* zeile_ = nullptr;  // of an opening
    sqlite3_stmt* erste_ = nullptr;  // of an opening
    sqlite3_stmt* anzahl_ = nullptr; // of an opening
    sqlite3_stmt* letzte_;
    sqlite3_stmt* nach_;
    sqlite3_stmt* punkt_;
    std::array<std::string, 4> letzterWert_;
    sqlite3_int64 letzteId_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen(
        {"open_first_customer", "overview_grid_last_row", "overview_grid_last_row_first_opening"});
    zv::bench::schritte({"quick_search_keystroke", "search_start_first_find", "search_mode_next"});
    zv::bench::schritte({{"next_1000", 50}});
    zv::ui::ScriptedResponder boxes; // no box may block the run
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::fuelleFesteListen(zv::G());
    zv::G().AppPfad = ordner.path();
    // ZV_BENCH_DB names a firm file kept between runs: written once, opened as it is afterwards
    // (with the same ZV_BENCH_KUNDEN).
    const QString datei = qEnvironmentVariableIsSet("ZV_BENCH_DB") ? qEnvironmentVariable("ZV_BENCH_DB")
                                                                   : ordner.filePath("Firma.mdb");
    const bool vorhanden = QFileInfo::exists(datei);
    zv::G().FirmenDB = vorhanden ? zv::db::Database::open(datei) : zv::schema::createFirmDatabase(datei);
    zv::G().DB_Offen = true;
    zv::db::Database& db = zv::G().FirmenDB.value();
    if (!vorhanden) {
        QElapsedTimer uhr;
        uhr.start();
        zv::bench::insertCustomerRows(db.handle(), Kunden);
        std::printf("# %d customers written in %.1f s; the machine is shared, times vary\n", Kunden,
                    double(uhr.elapsed()) / 1000.0);
    }
    Roh roh(db.handle());

    zv::KundenMaske maske;
    maske.InitDaten_Kunden(zv::ladeFirmeneinstellungen(db, zv::alleFirmenteile()).listen);

    // The bare window: as many plain boxes of each kind as the program's customer window has,
    // the customer's fields written into them in the order of the table.
    const zv::bench::BoxCounts programmBoxen = zv::bench::countBoxes(maske);
    zv::bench::BareWindow bare(zv::bench::boxesLike(programmBoxen));
    bare.resize(maske.size());
    programmBoxen.print("program window");
    bare.counts().print("bare window");
    zv::bench::BareRows bareZeilen(db.handle(), "Kunden_Tabelle");

    // Opening the window's record set and showing the first customer. The first opening in the
    // process also brings the pages of the index counted into memory: it is printed apart, and the
    // raw side's first run is not measured either. Then each opening of the program is followed by
    // one of the bare side and one of the raw side: measured one side after the other, the side run
    // first would still warm the memory the others find warm (the count walks the whole index). The
    // program keeps its statements from one opening to the next, so the bare and the raw side
    // compile theirs before the clock.
    const auto oeffnenRoh = [&](bool uebersetzen) {
        if (uebersetzen)
            roh.oeffnungUebersetzen();
        roh.anzahl();
        const auto ids = roh.vonVorn();
        roh.zeile(ids.front());
    };
    {
        const Stoppuhr uhr;
        maske.oeffneKunden();
        std::printf("# first opening in the process %.2f ms (processor %.2f ms)\n", uhr.stand().ms,
                    uhr.stand().cpu);
        oeffnenRoh(true);
    }
    std::vector<Messung> oeffnungen;
    std::vector<Messung> oeffnungenBare;
    std::vector<Messung> oeffnungenRoh;
    std::vector<Messung> oeffnungenUebersetzt;
    for (int lauf = 0; lauf < Oeffnungen; ++lauf) {
        const Stoppuhr programm;
        maske.oeffneKunden();
        oeffnungen.push_back(programm.stand());
        bareZeilen.vergiss();
        bare.leere();
        const Stoppuhr bareUhr;
        roh.anzahl();
        bare.zeige(bareZeilen.row(roh.vonVorn(), 0));
        oeffnungenBare.push_back(bareUhr.stand());
        const Stoppuhr rohUhr;
        oeffnenRoh(false);
        oeffnungenRoh.push_back(rohUhr.stand());
        const Stoppuhr uebersetztUhr;
        oeffnenRoh(true);
        oeffnungenUebersetzt.push_back(uebersetztUhr.stand());
    }
    std::printf("# open_first_customer_raw with its statements compiled inside the clock %.2f ms\n",
                median(oeffnungenUebersetzt).ms);
    // Graded: each opening on a connection of its own on every side (the program's connection keeps
    // the count while the file is unchanged; a new one counts again), the statements compiled inside
    // the clock on every side. The openings in turns on the same connection above are an INFO line.
    const auto kaltLesen = [](sqlite3* neu, zv::bench::BareRows* zeilen, zv::bench::BareWindow* fenster) {
        sqlite3_stmt* anzahl = zv::bench::vorbereiten(neu, "SELECT count(*) FROM Kunden_Tabelle");
        sqlite3_stmt* erste = zv::bench::vorbereiten(
            neu, "SELECT rowid, Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle ORDER BY Name_Firma, "
                 "Vorname, Ort, Strasse, rowid LIMIT ?1 OFFSET 0");
        sqlite3_step(anzahl);
        sqlite3_bind_int(erste, 1, Fenster);
        std::vector<sqlite3_int64> ids = zv::bench::RohLesen::zahlen(erste);
        if (fenster) {
            fenster->zeige(zeilen->row(ids, 0));
        } else {
            sqlite3_stmt* zeile = zv::bench::vorbereiten(neu, "SELECT * FROM Kunden_Tabelle WHERE rowid = ?");
            sqlite3_bind_int64(zeile, 1, ids.front());
            while (sqlite3_step(zeile) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(zeile); ++i)
                    sqlite3_column_text(zeile, i);
            }
            sqlite3_finalize(zeile);
        }
        sqlite3_finalize(anzahl);
        sqlite3_finalize(erste);
    };
    // The window's record set goes after each run, outside the clock and before the run's connection,
    // as the bare and the raw side finalize their statements before theirs: otherwise the next run would
    // pay for closing the connection before.
    const double kalt = zv::bench::kaltGemessenProgramm(
        datei, Oeffnungen, [&] { maske.oeffneKunden(); }, [&] { maske.schliesseKunden(); });
    maske.oeffneKunden(); // on the bench's connection again
    bare.leere();
    const double kaltBare = zv::bench::kaltGemessen(datei, Oeffnungen, [&](sqlite3* neu) {
        zv::bench::BareRows zeilen(neu, "Kunden_Tabelle");
        kaltLesen(neu, &zeilen, &bare);
    });
    bare.schreibe();
    const double kaltRoh =
        zv::bench::kaltGemessen(datei, Oeffnungen, [&](sqlite3* neu) { kaltLesen(neu, nullptr, nullptr); });
    zv::bench::vergleich("open_first_customer", kalt, kaltBare, kaltRoh);
    std::printf("INFO open_first_customer_warm %.2f ms, bare %.2f ms, raw %.2f ms (the program with its kept "
                "count)\n",
                median(oeffnungen).ms, median(oeffnungenBare).ms, median(oeffnungenRoh).ms);
    {
        // The boxes of a browsing window lay out their texts when drawn: the same opening on the
        // window shown, with the whole window drawn after it (as at its first showing).
        maske.show();
        QCoreApplication::processEvents();
        const Messung gezeichnet = millis([&](int) {
            maske.oeffneKunden();
            maske.repaint();
        });
        maske.hide();
        std::printf("# open_first_customer on the window shown, the whole window drawn after the opening"
                    " %.2f ms\n",
                    gezeichnet.ms);
    }

    if (laeuft("next_1000")) {
        // 1,000 steps with Next on the window shown, each customer written into the boxes; each run
        // walks other rows. The boxes of a browsing window lay out their texts when they are drawn, so
        // each run ends with the window drawn (as the screen shows the customer reached).
        std::printf("# next_1000: the window is shown; box texts are laid out when drawn, and each run"
                    " draws the window once after its steps\n");
        maske.show();
        QCoreApplication::processEvents();
        const auto start = [](int lauf) { return long(Kunden) / 7 * (lauf + 1); };
        zv::db::Recordset& rs = *maske.Kunden_Recordset();
        std::vector<Messung> weiterZeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            rs.setAbsolutePosition(start(lauf));
            QCoreApplication::processEvents();
            const Stoppuhr schritte;
            for (int i = 0; i < 1000; ++i) {
                maske.NextDaten();
            }
            QCoreApplication::processEvents(); // the window drawn with the last customer
            weiterZeiten.push_back(schritte.stand());
        }
        maske.hide();
        bare.show();
        QCoreApplication::processEvents();
        std::vector<Messung> bareZeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            std::vector<sqlite3_int64> folge = roh.vonVorn(start(lauf) + Kunden / 14); // rows of its own
            bareZeilen.vergiss();
            QCoreApplication::processEvents();
            const Stoppuhr schritte;
            for (std::size_t i = 1; i <= 1000; ++i) {
                if (i == folge.size()) {
                    const auto mehr = roh.weiter();
                    folge.insert(folge.end(), mehr.begin(), mehr.end());
                }
                bare.zeige(bareZeilen.row(folge, i));
            }
            QCoreApplication::processEvents(); // the window drawn with the last customer
            bareZeiten.push_back(schritte.stand());
        }
        bare.hide();
        std::vector<Messung> rohZeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            auto ids = roh.vonVorn(start(lauf) + 3 * Kunden / 7); // rows not read by the program's runs
            const Stoppuhr schritte;
            std::vector<sqlite3_int64> folge(ids.begin(), ids.end());
            while (folge.size() < 1001) {
                const auto mehr = roh.weiter();
                folge.insert(folge.end(), mehr.begin(), mehr.end());
            }
            folge.resize(1001);
            roh.bloecke(folge);
            rohZeiten.push_back(schritte.stand());
        }
        bericht("next_1000", median(weiterZeiten), median(bareZeiten), median(rohZeiten));
        // The same steps on the record set alone (every field read), to tell the window's share.
        const Messung schicht = millis([&](int lauf) {
            rs.setAbsolutePosition(start(lauf) + 2000);
            for (int i = 0; i < 1000; ++i) {
                rs.MoveNext();
                for (int f = 0; f < rs.fieldCount(); ++f) {
                    rs.field(f);
                }
            }
        });
        std::printf("MS next_1000_record_set_only %.2f\n", schicht.ms);
        std::printf("CPU next_1000_record_set_only %.2f\n", schicht.cpu);
    }

    if (laeuft("quick_search_keystroke")) {
        // One keystroke of the quick search in Name_Firma, the prefixes far apart in the order. Each key
        // ends with the window drawn with the customer found, on both sides: the program shows the row
        // while it holds the hourglass (one pass of the event pump), the bare window when it next waits
        // for events.
        maske.Combo2()->setCurrentIndex(1);
        maske.Text3()->setText("Mü");
        const char* const anfaenge[] = {"Wo", "Mü"};
        // Boxes written when the window waits for events ask to be drawn in the pass after: two passes
        // of the event pump end with the window drawn on both sides.
        const auto gezeichnet = [] {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        maske.show();
        QCoreApplication::processEvents();
        const Messung schnell = millis(
            [&](int lauf) {
                maske.Text3()->setText(QString::fromUtf8(anfaenge[lauf % 2]));
                gezeichnet();
            },
            KurzeLaeufe);
        maske.hide();
        sqlite3_stmt* erster = roh.prepare(
            "SELECT rowid FROM Kunden_Tabelle WHERE Name_Firma >= ?1 AND Name_Firma < ?1 || char(1114111)"
            " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1");
        const Messung schnellRoh = millis(
            [&](int lauf) {
                sqlite3_bind_text(erster, 1, anfaenge[lauf % 2], -1, SQLITE_STATIC);
                sqlite3_step(erster);
                const sqlite3_int64 id = sqlite3_column_int64(erster, 0);
                sqlite3_reset(erster);
                roh.punkt(id);
                roh.zeile(id);
            },
            KurzeLaeufe);
        // The bare window's quick search: a key finds the first customer from the text on, reads its
        // row (a row found by a key is one not read before) and shows it.
        QLineEdit bareSuche;
        QObject::connect(&bareSuche, &QLineEdit::textChanged, [&](const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            sqlite3_bind_text(erster, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            std::vector<sqlite3_int64> id = zv::bench::RohLesen::zahlen(erster);
            if (!id.empty()) {
                bareZeilen.vergiss();
                bare.zeige(bareZeilen.row(id, 0));
            }
        });
        // The bare window's boxes as large as the program's boxes are on the screen (a box's frame and
        // text are drawn at its size).
        const QSize bareGroesse = bare.size();
        std::optional<zv::bench::SameBoxes> gleichGross(std::in_place, bare, maske);
        bare.resize(maske.size());
        bare.show();
        QCoreApplication::processEvents();
        const Messung schnellBare = millis(
            [&](int lauf) {
                bareSuche.setText(QString::fromUtf8(anfaenge[lauf % 2]));
                gezeichnet();
            },
            KurzeLaeufe);
        bare.hide();
        gleichGross.reset();
        bare.resize(bareGroesse);
        bericht("quick_search_keystroke", schnell, schnellBare, schnellRoh);
    }

    if (laeuft("search_mode_next")) {
        // Next in search mode ([Ort] = 'Bonn').
        maske.FirstDaten();
        {
            QElapsedTimer beginn;
            beginn.start();
            maske.findAndShow(QStringLiteral("[Ort] ='Bonn'"));
            // The first find of a criterion reads the ids of all its hits once (kept while nothing changes).
            std::printf("MS search_start_first_find %.2f\n", double(beginn.nsecsElapsed()) / 1e6);
        }
        maske.NextDaten();
        const Messung suche = millis([&](int) { maske.NextDaten(); }, KurzeLaeufe);
        // Raw: the next hit after the row in hand in the index order, that row read.
        sqlite3_stmt* naechster =
            roh.prepare("SELECT rowid FROM Kunden_Tabelle WHERE (Name_Firma, Vorname, Ort, Strasse, rowid) > "
                        "(?1, ?2, ?3, ?4, ?5) AND +Ort = 'Bonn' ORDER BY Name_Firma, Vorname, Ort, Strasse, "
                        "rowid LIMIT 1");
        sqlite3_stmt* werte =
            roh.prepare("SELECT Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle WHERE rowid = ?");
        // The next hit after `stand`.
        const auto naechsterTreffer = [&](sqlite3_int64& stand) {
            sqlite3_bind_int64(werte, 1, stand);
            sqlite3_step(werte);
            for (int i = 0; i < 4; ++i) {
                sqlite3_bind_value(naechster, i + 1, sqlite3_column_value(werte, i));
            }
            sqlite3_bind_int64(naechster, 5, stand);
            if (sqlite3_step(naechster) == SQLITE_ROW) {
                stand = sqlite3_column_int64(naechster, 0);
            }
            sqlite3_reset(naechster);
            sqlite3_reset(werte);
        };
        sqlite3_int64 stand = roh.vonVorn(Kunden / 3).front();
        const Messung sucheRoh = millis(
            [&](int) {
                naechsterTreffer(stand);
                roh.zeile(stand);
            },
            KurzeLaeufe);
        sqlite3_int64 bareStand = roh.vonVorn(Kunden / 2).front();
        const Messung sucheBare = millis(
            [&](int) {
                naechsterTreffer(bareStand);
                bare.zeige(bareZeilen.row({bareStand}, 0));
            },
            KurzeLaeufe);
        bericht("search_mode_next", suche, sucheBare, sucheRoh);
        maske.befehle().run(QStringLiteral("sucheBeenden"));
    }

    if (laeuft("overview_grid_last_row")) {
        // The overview grid, opened on its last row and painted.
        QSize flaeche;
        QSize fensterGroesse;
        int zeilen = 0;
        int spalten = 0;
        int alleSpalten = 0;
        std::vector<double> teile(4);
        // The screen both sides draw on, there before the overview opens (a fresh image costs the
        // first side its pages).
        QImage bild(QSize(1366, 768), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        double ersterLauf = 0;
        QElapsedTimer teil;
        const Messung grid = millis([&](int lauf) {
            teil.start();
            std::optional<zv::ListKunden> ueberblick(std::in_place, &maske);
            ueberblick->show(); // laid out as on the screen
            teile[0] = double(teil.nsecsElapsed()) / 1e6;
            zv::ui::BoundGrid& tabelle = *ueberblick->sevgrid1();
            tabelle.setCurrentRecordRow(tabelle.gridModel().rowCount() - 1);
            teile[1] = double(teil.nsecsElapsed()) / 1e6 - teile[0];
            tabelle.render(&bild);
            teile[2] = double(teil.nsecsElapsed()) / 1e6 - teile[0] - teile[1];
            flaeche = tabelle.size();
            zeilen = tabelle.verticalHeader()->defaultSectionSize() > 0
                         ? flaeche.height() / tabelle.verticalHeader()->defaultSectionSize() + 1
                         : 30;
            spalten = std::max(1, tabelle.columnAt(flaeche.width() - 1) + 1);
            alleSpalten = tabelle.gridModel().columnCount();
            fensterGroesse = ueberblick->size();
            const double bisGemalt = double(teil.nsecsElapsed()) / 1e6;
            ueberblick.reset(); // closed
            teile[3] = double(teil.nsecsElapsed()) / 1e6 - bisGemalt;
            std::printf("# overview run: open %.2f last_row %.2f paint %.2f close %.2f\n", teile[0], teile[1],
                        teile[2], teile[3]);
            if (lauf == 0)
                ersterLauf = teile[0] + teile[1] + teile[2] + teile[3];
        });
        const Messung gridRoh = millis([&](int) {
            roh.anzahl();
            const auto ids = roh.vonHinten();
            const std::vector<sqlite3_int64> sichtbar(ids.end() - std::min<long>(zeilen, long(ids.size())),
                                                      ids.end());
            // The same cells as text, drawn in rows and columns.
            bild.fill(Qt::white);
            QPainter maler(&bild);
            const int breite = std::max(1, flaeche.width() / spalten);
            const int hoehe = std::max(1, flaeche.height() / std::max(1, zeilen));
            int zeile = 0;
            roh.bloecke(sichtbar, [&](sqlite3_stmt* stmt) {
                for (int c = 0; c < spalten && c < sqlite3_column_count(stmt); ++c) {
                    const QString text =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                          sqlite3_column_bytes(stmt, c));
                    maler.drawText(QRect(c * breite, zeile * hoehe, breite, hoehe),
                                   Qt::AlignLeft | Qt::AlignVCenter, text);
                    maler.drawRect(QRect(c * breite, zeile * hoehe, breite, hoehe));
                }
                ++zeile;
            });
        });
        std::printf("# overview grid %dx%d pixels, %d rows x %d columns visible\n", flaeche.width(),
                    flaeche.height(), zeilen, spalten);
        // Bare: a plain table view of the overview's size over a minimal model, its rows counted and
        // the last window of ids read, the last row made current and the view drawn.
        const Messung gridBare = millis([&](int) {
            zv::bench::BareTableModel modell(bareZeilen, alleSpalten);
            QTableView ansicht;
            ansicht.setModel(&modell);
            ansicht.resize(fensterGroesse);
            ansicht.show();
            const long n = roh.anzahl();
            std::vector<sqlite3_int64> ids = roh.vonHinten();
            const long erste = n - long(ids.size());
            modell.setze(n, erste, std::move(ids));
            ansicht.setCurrentIndex(modell.index(int(n - 1), 0));
            ansicht.render(&bild);
        });
        bericht("overview_grid_last_row", grid, gridBare, gridRoh);
        // The first opening in a process also pays the fresh memory of the grid's row header, and
        // measures the column captions (the grids keep the sizes for the process).
        std::printf("# column captions are measured at the first opening only (their sizes are kept)\n");
        std::printf(
            "# scroll bars and column headers are drawn from pictures kept per look (size, position,\n"
            "# captions, colours), drawn by the style at the first opening\n");
        std::printf("MS overview_grid_last_row_first_opening %.2f\n", ersterLauf);
        std::printf("MS overview_grid_parts open %.2f last_row %.2f paint %.2f close %.2f (last run)\n",
                    teile[0], teile[1], teile[2], teile[3]);
    }

    maske.schliesseKunden();
    zv::resetGlobalState();
    return 0;
}
