// The article window and the article pickers on 1,000,000 articles: each step of the program against
// raw SQLite reading the same rows on the same connection. Prints "MS <case> <milliseconds>" and
// "RATIO <case> <program / raw>". Goal: every step under 100 ms, every ratio at most 2.
#include "app/fixed_lists.h"
#include "app/global_state.h"
#include "masterdata/ArtikelAusw.h"
#include "masterdata/ArtikelInp.h"
#include "masterdata/Lft_ArtikelAusw.h"
#include "masterdata/ListArtikel.h"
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

// ZV_BENCH_ARTIKEL sets another number of articles.
const int Artikel = qEnvironmentVariableIsSet("ZV_BENCH_ARTIKEL")
                        ? qEnvironmentVariableIntValue("ZV_BENCH_ARTIKEL")
                        : 1'000'000;

// The median of three runs.
double messe(const std::function<void()>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 3; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[1];
}

void melde(const char* fall, double programm, double roh)
{
    std::printf("MS %s %.2f\n", fall, programm);
    std::printf("RATIO %s %.2f\n", fall, roh > 0 ? programm / roh : 0.0);
    std::fflush(stdout);
}

// Raw SQLite: the rows a step reads, by one statement, every column of every row touched.
double roh(sqlite3* db, const char* sql, const std::vector<QByteArray>& werte = {})
{
    return messe([&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            sqlite3_bind_text(stmt, int(i) + 1, werte[i].constData(), int(werte[i].size()), SQLITE_STATIC);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                sqlite3_column_text(stmt, i);
            }
        }
        sqlite3_finalize(stmt);
    });
}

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
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::G().Format_Menge = zv::G().Format_Preis = QStringLiteral("#,##0.00");
    zv::db::Database& db = zv::G().FirmenDB.value();
    db.execute(QStringLiteral("INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe) VALUES ('Voll')"));
    fuelle(db);
    sqlite3* h = db.handle();

    std::unique_ptr<zv::ArtikelInp> fenster;
    melde("open_first_article", messe([&] {
              fenster.reset();
              fenster = std::make_unique<zv::ArtikelInp>();
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle WHERE rowid = (SELECT rowid FROM Artikel_Tabelle "
                 "ORDER BY Bezeichnung, rowid LIMIT 1)"));

    melde("next_1000", messe([&] {
              fenster->FirstDaten();
              for (int i = 0; i < 1000; ++i) {
                  fenster->NextDaten();
              }
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle ORDER BY Bezeichnung, rowid LIMIT 1001"));

    fenster->Combo2()->setCurrentIndex(1); // Bezeichnung
    melde(
        "quick_search_key", messe([&] {
            fenster->Text4()->clear();
            fenster->Text4()->setText(QStringLiteral("q"));
        }),
        roh(h, "SELECT * FROM Artikel_Tabelle WHERE Bezeichnung >= 'q' ORDER BY Bezeichnung, rowid LIMIT 1"));

    const QByteArray nummer = QByteArray("A") + QByteArray::number(Artikel / 2).rightJustified(7, '0');
    melde("number_search", messe([&] {
              zv::db::Recordset& rs = fenster->session()->recordset();
              rs.FindFirst(QStringLiteral("[Bestellnummer] = '%1'").arg(QString::fromLatin1(nummer)));
              fenster->ShowCurrent_Artikel_Record();
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle WHERE Bestellnummer = ?", {nummer}));

    melde("overview_last_row", messe([&] {
              zv::ListArtikel ueberblick;
              ueberblick.Refresh_Grid();
              zv::ui::BoundGrid* grid = ueberblick.sevgrid1();
              grid->setCurrentRecordRow(grid->gridModel().rowCount() - 1);
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle WHERE rowid = (SELECT rowid FROM Artikel_Tabelle "
                 "ORDER BY Bezeichnung DESC, rowid DESC LIMIT 1)"));

    melde("document_picker_prefix", messe([&] {
              zv::ArtikelAusw picker(QStringLiteral("A00012"), {});
              picker.RefreshGrid();
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle WHERE Bestellnummer >= 'A00012' AND Bestellnummer < 'A00013' "
                 "ORDER BY Bezeichnung, rowid LIMIT 64"));

    zv::G().Akt_Kundennummer = QStringLiteral("L7");
    melde("supplier_order_picker", messe([&] {
              zv::Lft_ArtikelAusw picker;
              picker.show();
              QApplication::processEvents();
          }),
          roh(h, "SELECT * FROM Artikel_Tabelle WHERE Lieferanten_Nr1 = 'L7' OR Lieferanten_Nr2 = 'L7' "
                 "ORDER BY Bezeichnung, rowid LIMIT 64"));
    return 0;
}
