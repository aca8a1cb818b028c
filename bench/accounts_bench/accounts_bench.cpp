// The chart of accounts and the fixed assets at size, and the year-end bookings. With 1,000,000
// accounts and 1,000,000 assets: "MS accounts_open_first", "MS accounts_grid_click" (a row far down
// clicked in the grid), "MS accounts_sort_switch", "MS assets_open_first", "MS assets_next" (the
// schedule shown), "MS asset_save_new" (goal: each step under 20 ms, each first opening under 50 ms). With
// 10,000 assets and 1,000,000 bookings in the year: "RATIO yearend_depreciation" and "RATIO yearend_private"
// against raw SQLite doing the same reads (the checks before a run: the counts, the firm's target account,
// the bookings of 31 December that a second run would repeat) and inserting the same rows in one transaction,
// every run of either side on the same year (what the run before booked taken out outside the clock; goal at
// most 1.5).
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bookkeeping/accounts/AnlagenInp.h"
#include "bookkeeping/accounts/KonNrInp.h"
#include "bookkeeping/store/abschlussbuchungen.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/database/database.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

using zv::bench::ausfuehren;
using zv::bench::bericht;
using zv::bench::vorbereiten;

// ZV_BENCH_ZEILEN sets another number of accounts, assets and bookings (for profiling).
const int Anzahl = qEnvironmentVariableIsSet("ZV_BENCH_ZEILEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_ZEILEN")
                       : 1'000'000;
// The year end gets its own, smaller count of assets. A run with ZV_BENCH_ZEILEN=500 uses 500
// assets here too, since the smaller of the two numbers wins.
const int AnlagenImAbschluss = std::min(Anzahl, 10'000);
// Odd, so that the sorted times have one middle value for millis to return.
constexpr int Laeufe = 3;
constexpr int Jahr = 2024;

// `vorher` runs before each timed run, outside the clock.
double millis(const std::function<void(int lauf)>& schritt, const std::function<void()>& vorher = {})
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        // An empty std::function tests false, so steps that need no preparation pass none. The
        // clock is created after this call, which keeps the preparation out of the time.
        if (vorher)
            vorher();
        QElapsedTimer uhr;
        uhr.start();
        // The run's number goes to the step so that it can vary its work, such as another grid row
        // each time.
        schritt(lauf);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    // The median: with three runs this is index 1, so one slow outlier does not reach the result.
    return zeiten[zeiten.size() / 2];
}

// Writes whole cents as text with a decimal comma and two padded decimals: 101234 gives "1012,34"
// and 4 gives "0,04". It expects amounts of zero or more, as its callers pass.
QString betragText(long long cent)
{
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
}

// `Anzahl` accounts (every tenth with a private share) and `anlagen` assets with a five-year
// linear schedule; account 1800 is the target of the private shares.
void fuelleFirma(const QString& pfad, int anlagen)
{
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    // A collation belongs to one connection, so each connection opened here registers it before it
    // prepares an insert.
    zv::db::registerGermanCollation(db); // the names' indexes are in the German collation
    // One transaction for the whole fill; otherwise SQLite would commit each of the inserts by
    // itself.
    ausfuehren(db, "BEGIN");
    // main fills the same file twice, with different numbers of assets, and the numbers start at 1
    // each time, so the rows of the earlier fill have to go first.
    ausfuehren(db, "DELETE FROM Konten_Tabelle");
    ausfuehren(db, "DELETE FROM Anlagen_Tabelle");
    sqlite3_stmt* konto = vorbereiten(db, "INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, "
                                          "EA_Konto, Privatanteil) VALUES (?, ?, 2, ?, ?)");
    for (int i = 1; i <= Anzahl; ++i) {
        // The multiplication scatters the names against the account numbers: with 1,000,000
        // accounts, number 1 is "Konto 7919" and number 127 is "Konto 5713". The LL is needed
        // because the product passes the range of int long before i reaches a million.
        const std::string name = "Konto " + std::to_string((i * 7919LL) % Anzahl);
        sqlite3_bind_int(konto, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, as `name` ends with this pass of the loop.
        // The literals in the next bind outlive the statement and need no copy.
        sqlite3_bind_text(konto, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(konto, 3, i % 3 == 0 ? "E" : "A", -1, SQLITE_STATIC);
        // Both branches must bind: sqlite3_reset keeps the old bindings, so without the null the
        // 20 of account 10 would also be written for account 11 and those after it.
        if (i % 10 == 0)
            sqlite3_bind_double(konto, 4, 20);
        else
            sqlite3_bind_null(konto, 4);
        sqlite3_step(konto);
        sqlite3_reset(konto);
    }
    sqlite3_finalize(konto);
    sqlite3_stmt* anlage = vorbereiten(
        db, "INSERT INTO Anlagen_Tabelle (Anlagenummer, Bezeichnung, Anschaffungsdatum, Anschaffungswert, "
            "Nutzungsdauer, Geringwertig, Linear, Degressiv, Prozent, Afa_Konto, Betrag_1Jahr, Betrag_2Jahr, "
            "Betrag_3Jahr, Betrag_4Jahr, Betrag_5Jahr, Betrag_6Jahr, Vereinfachung) "
            "VALUES (?, ?, ?, ?, '5', 0, -1, 0, 0, 4830, ?, ?, ?, ?, ?, ?, 0)");
    for (int i = 1; i <= anlagen; ++i) {
        // Values run from 1000,00 to 13043,84 and repeat after 977 assets; asset 1 costs 1012,34.
        const long long wert = 100000 + (i % 977) * 1234LL;
        // Integer division drops up to four cents, which the sixth year takes up below: 101234
        // gives five rates of 20246 and a rest of 4.
        const long long rate = wert / 5;
        const std::string name = "Anlage " + std::to_string((i * 7919LL) % anlagen);
        // Purchase years run from 2020 to 2023, so in 2024 every asset is in the second to fifth
        // year of its schedule and has a rate to book. Asset 1 is bought in 2022.
        const std::string datum = std::to_string(Jahr - 1 - i % 4) + "-07-01 00:00:00";
        sqlite3_bind_int(anlage, 1, i);
        sqlite3_bind_text(anlage, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(anlage, 3, datum.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(anlage, 4, betragText(wert).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        // Parameters 5 to 9 are the five equal years and parameter 10 is the rest. The converted
        // text is a temporary that ends with the statement, hence the copy again.
        for (int k = 0; k < 5; ++k)
            sqlite3_bind_text(anlage, 5 + k, betragText(rate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(anlage, 10, betragText(wert - 5 * rate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(anlage);
        sqlite3_reset(anlage);
    }
    sqlite3_finalize(anlage);
    // Matters for runs with fewer than 4830 accounts; with more, the loop above has already
    // written this number, which the assets use as their Afa_Konto.
    ausfuehren(db, "INSERT OR IGNORE INTO Konten_Tabelle (Kontonummer, Bezeichnung, EA_Konto) "
                   "VALUES (4830, 'AfA', 'A')");
    // The update changes nothing if the table is empty, and the insert after it adds a row only in
    // that case. Together they leave 1800 set either way.
    ausfuehren(db, "UPDATE Firmendaten_Tabelle SET Afa_Privat = 1800");
    ausfuehren(db, "INSERT INTO Firmendaten_Tabelle (Afa_Privat) SELECT 1800 "
                   "WHERE NOT EXISTS (SELECT 1 FROM Firmendaten_Tabelle)");
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

// `Anzahl` bookings over the year on the first thousand accounts.
void fuelleJahr(const QString& pfad)
{
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    zv::db::registerGermanCollation(db);
    ausfuehren(db, "BEGIN");
    // All these bookings carry 1 June, so neither the check on 31 December nor the delete between
    // runs touches them.
    sqlite3_stmt* neu = vorbereiten(
        db, "INSERT INTO EinAus_Tabelle (Belegdatum, Afa_Konto, Buchungstext, Steuersatz, Betrag, Mwst, "
            "Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('01.06.2024', ?, 'Buchung', 2, "
            "?, ?, 5, ?, 20240601, 20240601, ?)");
    for (int i = 1; i <= Anzahl; ++i) {
        // Gross amounts in cents, from 100 to 136552. For i = 1 it is 237, stored as 2.37, with a
        // tax of 237 * 19 / 119, rounded to 38 cents and stored as 0.38.
        const long long brutto = 100 + (i % 997) * 137LL;
        // Accounts 1 to 1000 in turn; a million bookings give each of them a thousand.
        sqlite3_bind_int(neu, 1, 1 + i % 1000);
        sqlite3_bind_double(neu, 2, double(brutto) / 100);
        sqlite3_bind_double(neu, 3, std::round(double(brutto) * 19 / 119) / 100);
        // The same rule as in fuelleFirma, applied to the account number just bound, so a
        // booking's kind matches its account's and the private shares add up without subtractions.
        sqlite3_bind_text(neu, 4, (1 + i % 1000) % 3 == 0 ? "E" : "A", -1, SQLITE_STATIC);
        sqlite3_bind_int(neu, 5, i);
        sqlite3_step(neu);
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

void nurMs(const char* fall, double ms)
{
    // Flushed after each line, so that finished results are out even if a later step ends the
    // process or the output goes to a pipe.
    std::printf("MS %s %.2f\n", fall, ms);
    std::fflush(stdout);
}

// Finds the button by its object name among the window's children. findChild returns null for an
// unknown name, so the name must match the window's own exactly.
void klick(QWidget& fenster, const char* knopf)
{
    QTest::mouseClick(fenster.findChild<QPushButton*>(QString::fromLatin1(knopf)), Qt::LeftButton);
}

// Collects digits only, so the text must have two decimals: "202,46" gives 20246, but "202" would
// count as 202 cents. A sign is ignored, and a null pointer, as SQLite returns for NULL, gives 0.
long long cents(const unsigned char* text)
{
    // "1.234,56" → 123456
    long long wert = 0;
    for (const unsigned char* c = text; c && *c; ++c)
        if (*c >= '0' && *c <= '9')
            wert = wert * 10 + (*c - '0');
    return wert;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"accounts_open_first", "assets_open_first"});
    // These names appear again in the nurMs calls below; rename a case in both places.
    zv::bench::schritte({"accounts_grid_click", "accounts_sort_switch", "assets_next", "asset_save_new"});
    QTemporaryDir ordner;
    zv::GlobalState& g = zv::G();
    const QString firma = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(firma);
    fuelleFirma(firma, Anzahl);
    // The windows below are constructed without arguments, so the global state has to be complete
    // before the first of them is made.
    g.FirmenDB = zv::db::Database::open(firma);
    g.DB_Pfad = firma;
    g.DB_Offen = true;
    g.Homewaehrung = QStringLiteral("EUR");
    zv::ui::ScriptedResponder meldungen;
    std::printf("# %d accounts and %d assets\n", Anzahl, Anzahl);

    // The chart of accounts: opened on its first account, a row far down clicked, the order switched.
    {
        std::unique_ptr<zv::KonNrInp> fenster;
        nurMs("accounts_open_first", millis([&](int) {
                  // Destroyed before the new one is made, since plain assignment would build the
                  // second window while the first still exists. This is inside the clock from the
                  // second run on.
                  fenster.reset();
                  fenster = std::make_unique<zv::KonNrInp>();
                  fenster->show();
                  // Handles the pending layout and paint events, so that the time covers the
                  // window as shown and not just its construction.
                  QApplication::processEvents();
              }));
        zv::ui::BoundGrid* grid = fenster->sevgrid1();
        nurMs("accounts_grid_click", millis([&](int lauf) {
                  // Rows 500000, 501000 and 502000 with the full count: each run goes to a row not
                  // visited before.
                  const int zeile = Anzahl / 2 + lauf * 1000;
                  grid->setCurrentRecordRow(zeile);
                  Q_EMIT grid->rowClicked(zeile);
                  QApplication::processEvents();
              }));
        nurMs("accounts_sort_switch", millis([&](int lauf) {
                  // Clicks options 0, 1 and 0, so the second and third runs each switch away from
                  // the order chosen before.
                  fenster->Option2(lauf % 2)->click();
                  QApplication::processEvents();
              }));
    }

    // The fixed assets: opened on the first, Next with the schedule shown, a new asset saved.
    {
        std::unique_ptr<zv::AnlagenInp> fenster;
        nurMs("assets_open_first", millis([&](int) {
                  fenster.reset();
                  fenster = std::make_unique<zv::AnlagenInp>();
                  fenster->show();
                  QApplication::processEvents();
              }));
        nurMs("assets_next", millis([&](int) {
                  klick(*fenster, "NextButton");
                  QApplication::processEvents();
              }));
        nurMs("asset_save_new", millis([&](int lauf) {
                  klick(*fenster, "AddButton");
                  // A new name per run. The values are entered before CalcButton and that before
                  // SaveButton, so the save sees the calculated schedule.
                  fenster->Text1(0)->setText(QStringLiteral("Neu %1").arg(lauf));
                  fenster->Text1(2)->setText(QStringLiteral("01.03.2024"));
                  fenster->Text1(3)->setText(QStringLiteral("1.000,00"));
                  fenster->Text1(4)->setText(QStringLiteral("5"));
                  klick(*fenster, "CalcButton");
                  klick(*fenster, "SaveButton");
                  QApplication::processEvents();
              }));
    }

    // The year end: 10,000 assets and a year of bookings.
    g.FirmenDB.reset();
    // Runs with the windows gone and the program's connection dropped, as it rewrites the file
    // over a connection of its own. The accounts come back in full number; only the assets are
    // fewer.
    fuelleFirma(firma, AnlagenImAbschluss);
    g.FirmenDB = zv::db::Database::open(firma);
    zv::kasse::Kassenbuchjahr jahr(firma);
    jahr.oeffne(Jahr);
    jahr.KonDBClose();
    // fuelleJahr creates no table, so the year is opened once beforehand, closed for the fill and
    // then opened again for the bookings.
    fuelleJahr(zv::kasse::kassenDateiPfad(firma, Jahr));
    jahr.oeffne(Jahr);
    std::printf("# %d assets and %d bookings in %d\n", AnlagenImAbschluss, Anzahl, Jahr);
    const zv::kasse::Abschlussdialog ja{
        .frage = [](const QString&, bool) { return true; },
        .ortWaehlen = [] { return std::optional<int>(5); },
        .melde = [](const QString& text) { std::printf("# %s\n", qPrintable(text)); }};
    // The raw side works on the program's own connections, so both sides share the same page cache
    // and settings.
    sqlite3* roh = jahr.datenbank().handle();
    sqlite3* rohFirma = g.FirmenDB->handle();
    // Sort_Datum2 and the 5 match the date and the place given to the program. The subquery
    // numbers each row after the highest so far: the first after 1,000,000 bookings gets 1000001.
    sqlite3_stmt* buchen = vorbereiten(
        roh,
        "INSERT INTO EinAus_Tabelle (Belegdatum, Afa_Konto, Buchungstext, Steuersatz, Betrag, Mwst, "
        "Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('31.12.2024', ?, ?, 0, ?, ?, 5, "
        "'A', 20241231, 20250110, (SELECT max(Ident_Nr) + 1 FROM EinAus_Tabelle))");
    const auto bucheRoh = [&](int konto, const char* text, long long cent) {
        sqlite3_bind_int(buchen, 1, konto);
        sqlite3_bind_text(buchen, 2, text, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(buchen, 3, double(cent) / 100);
        sqlite3_bind_double(buchen, 4, 0);
        sqlite3_step(buchen);
        sqlite3_reset(buchen);
    };
    // The bookings a run writes, and the check that asks before a second run: the bookings of the
    // year's 31 December read by their sort date, and whether one has the account and text of a
    // new one.
    struct Rohbuchung {
        int konto;
        std::string text;
        long long cent;
    };
    sqlite3_stmt* amJahresende =
        vorbereiten(roh, "SELECT Afa_Konto, Buchungstext FROM EinAus_Tabelle "
                         "WHERE Sort_Datum1 = 20241231 AND Belegdatum = '31.12.2024'");
    // Reads the whole day into a set, then looks up each new booking. After ohneJahresende the day
    // is empty, so nothing matches and every new booking is looked up; the callers want this work
    // timed and do not use the answer.
    const auto schonGebuchtRoh = [&](const std::vector<Rohbuchung>& neue) {
        std::set<std::pair<int, std::string>> vorhanden;
        while (sqlite3_step(amJahresende) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(amJahresende, 1));
            vorhanden.emplace(sqlite3_column_int(amJahresende, 0), text ? text : "");
        }
        sqlite3_reset(amJahresende);
        return std::any_of(neue.begin(), neue.end(), [&](const Rohbuchung& b) {
            return vorhanden.contains({b.konto, b.text});
        });
    };
    // Every run of either side begins on the same year: the bookings of 31 December that a run
    // before it wrote are taken out again, outside the clock.
    const auto ohneJahresende = [&] {
        ausfuehren(roh, "DELETE FROM EinAus_Tabelle WHERE Sort_Datum1 = 20241231");
    };
    const auto zahl = [](sqlite3_stmt* stmt) {
        sqlite3_step(stmt);
        // Read before the reset, after which the column's value is no longer valid.
        const long long n = sqlite3_column_int64(stmt, 0);
        sqlite3_reset(stmt);
        return n;
    };
    {
        const double programm = millis(
            [&](int) {
                zv::kasse::Abschlussbuchungen(zv::kasse::Abschlussart::Abschreibungen, jahr.datenbank(),
                                              *g.FirmenDB, Jahr, QDate(2025, 1, 10), ja);
            },
            ohneJahresende);
        // Prepared outside the clock and reused, so the raw runs time the reading and writing but
        // not the compiling of SQL.
        sqlite3_stmt* anzahlAnlagen = vorbereiten(rohFirma, "SELECT COUNT(*) FROM Anlagen_Tabelle");
        sqlite3_stmt* anlagen =
            vorbereiten(rohFirma, "SELECT Bezeichnung, Afa_Konto, Anschaffungsdatum, "
                                  "Betrag_1Jahr, Betrag_2Jahr, Betrag_3Jahr, Betrag_4Jahr, "
                                  "Betrag_5Jahr, Betrag_6Jahr FROM Anlagen_Tabelle "
                                  "ORDER BY Bezeichnung");
        const double rohZeit = millis(
            [&](int) {
                zahl(anzahlAnlagen);
                // Collected first and written afterwards. The names are copied into strings
                // because a column's pointer is valid only until the next step.
                std::vector<Rohbuchung> neue;
                while (sqlite3_step(anlagen) == SQLITE_ROW) {
                    // atoi stops at the first hyphen: "2022-07-01 00:00:00" gives 2022.
                    const int gekauft =
                        std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(anlagen, 2)));
                    // Column 3 holds the year of purchase. An asset bought in 2022 is two years on
                    // in 2024, so column 5, Betrag_3Jahr, is read.
                    const int spalte = 3 + (Jahr - gekauft);
                    // Column 8 is the last of the schedule; an asset older than six years has
                    // nothing left to book.
                    if (spalte > 8)
                        continue;
                    const long long cent = cents(sqlite3_column_text(anlagen, spalte));
                    if (cent > 0)
                        neue.push_back({sqlite3_column_int(anlagen, 1),
                                        reinterpret_cast<const char*>(sqlite3_column_text(anlagen, 0)),
                                        cent});
                }
                sqlite3_reset(anlagen);
                schonGebuchtRoh(neue);
                ausfuehren(roh, "BEGIN");
                for (const Rohbuchung& b : neue)
                    bucheRoh(b.konto, b.text.c_str(), b.cent);
                ausfuehren(roh, "COMMIT");
            },
            ohneJahresende);
        bericht("yearend_depreciation", programm, rohZeit);
        sqlite3_finalize(anlagen);
        sqlite3_finalize(anzahlAnlagen);
    }
    {
        const double programm = millis(
            [&](int) {
                zv::kasse::Abschlussbuchungen(zv::kasse::Abschlussart::Privatanteile, jahr.datenbank(),
                                              *g.FirmenDB, Jahr, QDate(2025, 1, 10), ja);
            },
            ohneJahresende);
        sqlite3_stmt* firmendaten = vorbereiten(rohFirma, "SELECT * FROM Firmendaten_Tabelle");
        sqlite3_stmt* anzahlKonten = vorbereiten(rohFirma, "SELECT COUNT(*) FROM Konten_Tabelle");
        sqlite3_stmt* anzahlBuchungen = vorbereiten(roh, "SELECT COUNT(*) FROM EinAus_Tabelle");
        sqlite3_stmt* zielkonto =
            vorbereiten(rohFirma, "SELECT COUNT(*) FROM Konten_Tabelle WHERE Kontonummer = 1800");
        sqlite3_stmt* konten =
            vorbereiten(rohFirma, "SELECT Kontonummer, Bezeichnung, EA_Konto, Privatanteil "
                                  "FROM Konten_Tabelle WHERE Privatanteil > 0 ORDER BY Kontonummer");
        sqlite3_stmt* buchungen =
            vorbereiten(roh, "SELECT Afa_Konto, Betrag, Mwst, Ein_Aus FROM EinAus_Tabelle "
                             "WHERE Afa_Konto IS NOT NULL AND Afa_Konto <> '' "
                             "AND Betrag IS NOT NULL AND Betrag <> ''");
        const double rohZeit = millis(
            [&](int) {
                struct Summe {
                    std::string name;
                    bool einnahme = false;
                    double prozent = 0;
                    // Sums are kept in whole cents, so that many additions do not build up
                    // rounding errors.
                    long long netto = 0, steuer = 0;
                };
                while (sqlite3_step(firmendaten) == SQLITE_ROW) {
                    // SQLite hands over a value only when asked, so every column is fetched,
                    // though none is used.
                    for (int i = 0; i < sqlite3_column_count(firmendaten); ++i)
                        sqlite3_column_text(firmendaten, i);
                }
                sqlite3_reset(firmendaten);
                // Without bookings or a target account there is nothing to book. Runs with fewer
                // than 1800 accounts end here, as account 1800 is then missing.
                if (zahl(anzahlKonten) == 0 || zahl(anzahlBuchungen) == 0 || zahl(zielkonto) == 0)
                    return;
                // The map finds an account for each booking quickly but has no order; `folge`
                // keeps the order by number for writing.
                std::unordered_map<int, Summe> summen;
                std::vector<int> folge; // the accounts in their order
                while (sqlite3_step(konten) == SQLITE_ROW) {
                    folge.push_back(sqlite3_column_int(konten, 0));
                    summen[folge.back()] = {reinterpret_cast<const char*>(sqlite3_column_text(konten, 1)),
                                            sqlite3_column_text(konten, 2) &&
                                                sqlite3_column_text(konten, 2)[0] == 'E',
                                            sqlite3_column_double(konten, 3)};
                }
                sqlite3_reset(konten);
                while (sqlite3_step(buchungen) == SQLITE_ROW) {
                    // Most bookings end here: of accounts 1 to 1000 only every tenth has a share
                    // and is in the map.
                    auto s = summen.find(sqlite3_column_int(buchungen, 0));
                    if (s == summen.end())
                        continue;
                    // Rounded, not cut off, because an amount such as 2.37 has no exact double and
                    // may come out just below 237.
                    const long long brutto = std::llround(sqlite3_column_double(buchungen, 1) * 100);
                    const long long steuer = std::llround(sqlite3_column_double(buchungen, 2) * 100);
                    const bool ein = sqlite3_column_text(buchungen, 3)[0] == 'E';
                    // A booking of the account's own kind adds; one of the opposite kind, such as
                    // a refund, is taken off.
                    const long long vorzeichen = ein == s->second.einnahme ? 1 : -1;
                    // For account 10, a booking of 1333 cents with 213 tax adds 1120 net and 213
                    // tax.
                    s->second.netto += vorzeichen * (brutto - steuer);
                    s->second.steuer += vorzeichen * steuer;
                }
                sqlite3_reset(buchungen);
                std::vector<Rohbuchung> neue;
                for (const int nummer : folge) {
                    const Summe& s = summen[nummer];
                    // Drops the accounts with a share but no bookings; with the full count 100 of
                    // 100,000 remain, which makes 200 new rows.
                    if (s.prozent <= 0 || s.netto <= 0)
                        continue;
                    const std::string text = s.name + " 20% Privatanteil";
                    // Two rows per account, the share of the net and the share of the tax: 20% of
                    // 1120 is 224, and 20% of 213 is 42.6, rounded to 43.
                    neue.push_back({1800, text, std::llround(double(s.netto) * s.prozent / 100)});
                    neue.push_back({1800, text, std::llround(double(s.steuer) * s.prozent / 100)});
                }
                schonGebuchtRoh(neue);
                ausfuehren(roh, "BEGIN");
                for (const Rohbuchung& b : neue)
                    bucheRoh(b.konto, b.text.c_str(), b.cent);
                ausfuehren(roh, "COMMIT");
            },
            ohneJahresende);
        bericht("yearend_private", programm, rohZeit);
        for (sqlite3_stmt* stmt : {firmendaten, anzahlKonten, anzahlBuchungen, zielkonto})
            sqlite3_finalize(stmt);
        sqlite3_finalize(konten);
        sqlite3_finalize(buchungen);
    }
    // These two statements served both cases, so they are finalized after the second, while `jahr`
    // still holds their connection.
    sqlite3_finalize(buchen);
    sqlite3_finalize(amJahresende);
    return 0;
}
