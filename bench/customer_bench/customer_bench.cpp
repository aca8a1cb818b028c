// The customer window on 1,000,000 customers: each step of the program against raw SQLite doing the
// same reads on the same connection. Prints "MS <case> <milliseconds>" and
// "RATIO <case> <program / raw>". Goal: every step under 100 ms, every ratio at most 2.
#include "app/fixed_lists.h"
#include "app/global_state.h"
#include "masterdata/KundenMaske.h"
#include "masterdata/ListKunden.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace
{

// ZV_BENCH_KUNDEN sets another number of customers (for profiling).
const int Kunden = qEnvironmentVariableIsSet("ZV_BENCH_KUNDEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_KUNDEN")
                       : 1'000'000;
const char* const Orderby = " ORDER BY Name_Firma, Vorname, Ort, Strasse";

double millis(const std::function<void()>& schritt, int laeufe = 3)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

void bericht(const char* fall, double programm, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("RATIO %s %.2f\n", fall, roh > 0 ? programm / roh : 0.0);
    std::printf("MS %s_raw %.2f\n", fall, roh);
    std::fflush(stdout);
}

// Raw SQLite on the program's connection (its collation is registered there).
class Roh
{
  public:
    explicit Roh(sqlite3* db) : db_(db) {}
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        return stmt;
    }
    // The ordered row ids of a query, read as a keyset cursor reads them.
    std::vector<sqlite3_int64> ids(const char* sql, const char* text = nullptr)
    {
        std::vector<sqlite3_int64> ergebnis;
        sqlite3_stmt* stmt = prepare(sql);
        if (text) {
            sqlite3_bind_text(stmt, 1, text, -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ergebnis.push_back(sqlite3_column_int64(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return ergebnis;
    }
    // Reads every column of the row (as a window showing it does).
    void zeile(sqlite3_stmt* stmt, sqlite3_int64 id)
    {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, id);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                sqlite3_column_text(stmt, i);
            }
        }
    }

  private:
    sqlite3* db_;
};

void fuelle(zv::db::Database& db)
{
    static const char* const namen[] = {"Müller",  "Schmidt",    "Schneider", "Fischer", "Weber",
                                        "Meyer",   "Wagner",     "Becker",    "Schulz",  "Hoffmann",
                                        "Koch",    "Richter",    "Klein",     "Wolf",    "Schröder",
                                        "Neumann", "Zimmermann", "Braun",     "Krüger",  "Hofmann"};
    static const char* const orte[] = {"Berlin",    "Hamburg",    "München",   "Köln",     "Frankfurt",
                                       "Stuttgart", "Düsseldorf", "Leipzig",   "Dortmund", "Essen",
                                       "Bremen",    "Dresden",    "Hannover",  "Nürnberg", "Duisburg",
                                       "Bochum",    "Wuppertal",  "Bielefeld", "Bonn",     "Münster"};
    zv::db::Transaction transaktion(db);
    for (int i = 0; i < Kunden; ++i) {
        db.execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Land, Plz, Ort, "
                   "Telefon, "
                   "Kunde_Sperren) VALUES (?, ?, ?, ?, 'D', ?, ?, ?, 0)",
                   {QString::number(100000 + i),
                    QString::fromUtf8(namen[(i * 7) % 20]) + QString::number(i % 997),
                    QStringLiteral("Vorname%1").arg(i % 1009), QStringLiteral("Strasse %1").arg(i % 211),
                    QString::number(10000 + i % 89999), QString::fromUtf8(orte[(i * 13) % 20]),
                    QStringLiteral("0%1").arg(i)});
    }
    transaktion.commit();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::ui::ScriptedResponder boxes; // no box may block the run
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::Fuelle_Feste_Listen(zv::G());
    zv::G().AppPfad = ordner.path();
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::db::Database& db = zv::G().FirmenDB.value();
    QElapsedTimer uhr;
    uhr.start();
    fuelle(db);
    std::printf("# %d customers written in %.1f s\n", Kunden, double(uhr.elapsed()) / 1000.0);
    Roh roh(db.handle());
    sqlite3_stmt* zeile = roh.prepare("SELECT * FROM Kunden_Tabelle WHERE rowid = ?");
    const std::string ordnung = std::string("SELECT rowid FROM Kunden_Tabelle") + Orderby;

    zv::KundenMaske maske;
    maske.InitDaten_Kunden();

    // Opening the main window's record set and showing the first customer.
    const double oeffnen = millis([&] { maske.Oeffne_Kunden(); });
    const double oeffnenRoh = millis([&] {
        const auto ids = roh.ids(ordnung.c_str());
        roh.zeile(zeile, ids.front());
    });
    bericht("open_first_customer", oeffnen, oeffnenRoh);

    // 1,000 steps with Next, each customer shown.
    const auto ids = roh.ids(ordnung.c_str());
    const double weiter = millis([&] {
        maske.FirstDaten();
        for (int i = 0; i < 1000; ++i) {
            maske.NextDaten();
        }
    });
    const double weiterRoh = millis([&] {
        for (int i = 0; i <= 1000; ++i) {
            roh.zeile(zeile, ids[std::size_t(i)]);
        }
    });
    bericht("next_1000", weiter, weiterRoh);
    // The same steps on the record set alone (every field read), to tell the window's share.
    const double schicht = millis([&] {
        zv::db::Recordset& rs = *maske.Kunden_Recordset();
        rs.MoveFirst();
        for (int i = 0; i < 1000; ++i) {
            rs.MoveNext();
            for (int f = 0; f < rs.fieldCount(); ++f) {
                rs.field(f);
            }
        }
    });
    std::printf("MS next_1000_record_set_only %.2f\n", schicht);

    // One keystroke of the quick search in Name_Firma ("Sch" after "Sc").
    maske.Combo2()->setCurrentIndex(1);
    maske.Text3()->setText("Sc");
    int taste = 0;
    const double schnell = millis([&] { maske.Text3()->setText(taste++ % 2 ? "Sc" : "Sch"); });
    sqlite3_stmt* erster =
        roh.prepare("SELECT rowid FROM Kunden_Tabelle WHERE Name_Firma >= ?1 AND Name_Firma < ?1 || 'zzzz'"
                    " ORDER BY Name_Firma, Vorname, Ort, Strasse LIMIT 1");
    const double schnellRoh = millis([&] {
        sqlite3_reset(erster);
        sqlite3_bind_text(erster, 1, "Sch", -1, SQLITE_TRANSIENT);
        sqlite3_step(erster);
        roh.zeile(zeile, sqlite3_column_int64(erster, 0));
    });
    bericht("quick_search_keystroke", schnell, schnellRoh);

    // Next in search mode ([Ort] = 'Bonn').
    maske.FirstDaten();
    {
        QElapsedTimer start;
        start.start();
        maske.Suche_Starten(QStringLiteral("[Ort] ='Bonn'"));
        // The first find of a criterion reads the ids of all its hits once (kept while nothing changes).
        std::printf("MS search_start_first_find %.2f\n", double(start.nsecsElapsed()) / 1e6);
    }
    maske.NextDaten();
    const double suche = millis([&] { maske.NextDaten(); });
    // Raw: the keys of the row in hand, the next hit after them in the index order, that row read.
    sqlite3_stmt* schluessel =
        roh.prepare("SELECT Name_Firma, Vorname, Ort, Strasse FROM Kunden_Tabelle WHERE rowid = ?");
    sqlite3_stmt* naechster =
        roh.prepare("SELECT rowid FROM Kunden_Tabelle WHERE (Name_Firma, Vorname, Ort, Strasse, rowid) > "
                    "(?1, ?2, ?3, ?4, ?5)"
                    " AND +Ort = 'Bonn' ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1");
    sqlite3_int64 stand = ids[5000];
    const double sucheRoh = millis([&] {
        sqlite3_reset(schluessel);
        sqlite3_bind_int64(schluessel, 1, stand);
        sqlite3_step(schluessel);
        sqlite3_reset(naechster);
        for (int i = 0; i < 4; ++i) {
            sqlite3_bind_value(naechster, i + 1, sqlite3_column_value(schluessel, i));
        }
        sqlite3_bind_int64(naechster, 5, stand);
        if (sqlite3_step(naechster) == SQLITE_ROW) {
            stand = sqlite3_column_int64(naechster, 0);
        }
        roh.zeile(zeile, stand);
    });
    bericht("search_mode_next", suche, sucheRoh);
    maske.Suche_Beenden();
    sqlite3_finalize(schluessel);
    sqlite3_finalize(naechster);

    // The overview grid, opened and on its last row.
    const double grid = millis([&] {
        zv::ListKunden ueberblick(&maske);
        ueberblick.sevgrid1()->setCurrentRecordRow(ueberblick.sevgrid1()->gridModel().rowCount() - 1);
    });
    const double gridRoh = millis([&] {
        const auto alle = roh.ids(ordnung.c_str());
        for (std::size_t i = alle.size() - 40; i < alle.size(); ++i) {
            roh.zeile(zeile, alle[i]); // the rows a grid page shows
        }
    });
    bericht("overview_grid_last_row", grid, gridRoh);

    sqlite3_finalize(erster);
    sqlite3_finalize(zeile);
    maske.Schliesse_Kunden();
    zv::resetGlobalState();
    return 0;
}
