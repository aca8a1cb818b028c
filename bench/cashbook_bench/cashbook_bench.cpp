// The cash book on two business years of 1,000,000 bookings each and a firm of 1,000,000 documents:
// each step of the window against raw SQLite doing the same reads and writes on the same connection. Prints
// "MS <case> <milliseconds>" and "RATIO <case> <program / raw>" (bench_bericht.h). The openings of a year
// (open_first, year_switch) read on both sides the balances the year file keeps, its count and first
// booking. Where the raw side is statements without the window's display (next_1000, find_date,
// movement_last, movement_edit) the raw figure is an INFO line, not a graded ratio. Goal: every step under
// 100 ms, every ratio at most 2.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "bookkeeping/cashbook/EditForm.h"
#include "bookkeeping/cashbook/KonSeekForm.h"
#include "bookkeeping/cashbook/KontoInp.h"
#include "bookkeeping/cashbook/RTransfer1.h"
#include "bookkeeping/cashbook/RechnAusw2.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/store/gespeicherte_salden.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassen_export.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "bookkeeping/cashbook/konListDaten.h"
#include "bookkeeping/store/kontostand.h"
#include "median.h"
#include "platform/db/database/database.h"
#include "platform/db/core/german_collation.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::bericht;

// ZV_BENCH_BUCHUNGEN sets another number of bookings per year (for profiling).
const int Anzahl = qEnvironmentVariableIsSet("ZV_BENCH_BUCHUNGEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_BUCHUNGEN")
                       : 1'000'000;
// ZV_BENCH_LAEUFE sets another number of runs per case (for profiling).
const int Laeufe =
    qEnvironmentVariableIsSet("ZV_BENCH_LAEUFE") ? qEnvironmentVariableIntValue("ZV_BENCH_LAEUFE") : 3;
const int Dokumente = zv::bench::groesse(1'000'000, 800);
const int DokumenteJeTag = zv::bench::groesse(300, 1); // the small firm's reach 2017 too

// ZV_BENCH_NUR names the cases to run, separated by commas (the opening always runs).
bool nur(const char* fall)
{
    return !qEnvironmentVariableIsSet("ZV_BENCH_NUR") ||
           qEnvironmentVariable("ZV_BENCH_NUR").split(QLatin1Char(',')).contains(QLatin1String(fall));
}

double millis(const std::function<void(int lauf)>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(lauf);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    return zv::bench::median(zeiten);
}

using zv::bench::ausfuehren;
using zv::bench::vorbereiten;

// Every column of every row of a statement read, as a reader of the rows does.
long alleZeilen(sqlite3_stmt* stmt)
{
    long zeilen = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            (void)sqlite3_column_text(stmt, i);
        ++zeilen;
    }
    sqlite3_reset(stmt);
    return zeilen;
}

// A year file with `Anzahl` bookings over the year's days, places and accounts.
// A statement compiled, every row of it read and the statement finalized, as a connection opened anew
// compiles what it reads.
long einmal(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = vorbereiten(db, sql);
    const long zeilen = alleZeilen(stmt);
    sqlite3_finalize(stmt);
    return zeilen;
}

// The balances the year file keeps read as the cash book reads them: the tables looked up, the sums
// of the last pass in whole cents and the movements since added to them by hand.
long long rohGehalteneSalden(sqlite3* db)
{
    einmal(db, "SELECT name, sql FROM sqlite_master WHERE name LIKE 'zvx\\_kassen%' ESCAPE '\\'");
    long long summe[7] = {};
    sqlite3_stmt* stand = vorbereiten(
        db, "SELECT buchungen, ohnePlatz, ort0, ort1, ort2, ort3, ort4, ort5, ort6 FROM zvx_kassenstand");
    while (sqlite3_step(stand) == SQLITE_ROW) {
        for (int ort = 0; ort < 7; ++ort)
            summe[ort] = sqlite3_column_int64(stand, 2 + ort);
    }
    sqlite3_finalize(stand);
    sqlite3_stmt* bewegung = vorbereiten(
        db, "SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag, anzahl FROM zvx_kassenbewegung");
    while (sqlite3_step(bewegung) == SQLITE_ROW) {
        const int ort = sqlite3_column_int(bewegung, 0);
        const long long cent =
            std::llround(sqlite3_column_double(bewegung, 2) * 100) * sqlite3_column_int64(bewegung, 3);
        if (ort >= 0 && ort < 7)
            summe[ort] += sqlite3_column_int(bewegung, 1) ? cent : -cent;
    }
    sqlite3_finalize(bewegung);
    return summe[0];
}

// A year's opening as the cash book reads it: the kept balances checked against the count of the
// bookings (and their movements folded in), read again for the balances shown, the bookings counted
// for the window and the first booking read.
void rohJahrOeffnen(sqlite3* db)
{
    rohGehalteneSalden(db);
    einmal(db, "SELECT count(*) FROM EinAus_Tabelle");
    einmal(db, "SELECT EXISTS (SELECT 1 FROM zvx_kassenbewegung)");
    rohGehalteneSalden(db);
    einmal(db, "SELECT count(*) FROM EinAus_Tabelle");
    einmal(db, "SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1");
}

void fuelleJahr(const QString& pfad, int jahr)
{
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    zv::db::registerGermanCollation(db); // the voucher numbers' index is in the German collation
    ausfuehren(db, "BEGIN");
    sqlite3_stmt* neu = vorbereiten(
        db,
        "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, Betrag, "
        "Mwst, Kategorie, Kasse_Bank, Empf_Vendr, Verwzweck1, Verwzweck2, Ein_Aus, Sort_Datum1, Sort_Datum2, "
        "Ident_Nr) VALUES (?, ?, ?, 'Buchung', 2, ?, ?, 0, ?, 'Empfänger', 'Zweck', NULL, ?, ?, ?, ?)");
    const int konten[] = {4400, 8400, 1360};
    for (int i = 1; i <= Anzahl; ++i) {
        const int tag = (i * 365LL / Anzahl) % 365;
        const QDate datum = QDate(jahr, 1, 1).addDays(tag);
        const double betrag = 1 + (i % 997) * 1.37;
        const std::string text = datum.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
        const std::string nummer = std::to_string(i);
        sqlite3_bind_text(neu, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 2, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(neu, 3, konten[i % 3]);
        sqlite3_bind_double(neu, 4, betrag);
        sqlite3_bind_double(neu, 5, std::round(betrag * 19 / 119 * 100) / 100);
        sqlite3_bind_int(neu, 6, i % 7);
        sqlite3_bind_text(neu, 7, i % 3 == 1 ? "E" : "A", -1, SQLITE_STATIC);
        sqlite3_bind_int(neu, 8, datum.year() * 10000 + datum.month() * 100 + datum.day());
        sqlite3_bind_int(neu, 9, 20170101);
        sqlite3_bind_int(neu, 10, i);
        sqlite3_step(neu);
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

// `Dokumente` documents, 300 a day from 1 January 2016 on: every tenth a quote, the others orders and
// invoices, every tenth of them open.
void fuelleBelege(sqlite3* db)
{
    ausfuehren(db, "BEGIN");
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(Dokumente) + "), t(i, tag) AS (SELECT i, date('2016-01-01', '+' || (i / " +
        std::to_string(DokumenteJeTag) +
        ") || ' days') FROM n) "
        "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, Kundennummer, "
        "Anschrift1, Anschrift3, Anschrift4, SummeNetto, SummeBrutto, Zahlungsdatum, Zahlungsweg, "
        "R_SortDatum) SELECT CASE WHEN i % 10 = 0 THEN 1 ELSE 2 END, CASE WHEN i % 10 = 1 THEN 0 ELSE 1 END, "
        "tag || ' 00:00:00', printf('%07d', i), printf('K%06d', i % 50000), 'Kunde ' || i, "
        "'Lindenweg ' || (i % 200), '10115 Berlin', '100,00', '119,00', tag || ' 00:00:00', 'Bar', "
        "CAST(strftime('%Y%m%d', tag) AS INTEGER) FROM t";
    ausfuehren(db, sql.c_str());
    ausfuehren(db, "COMMIT");
}

// The firm's tax rate, accounts and documents, and its years 2017 and 2018 of `Anzahl` bookings each.
void fuelleFirma(const QString& firma)
{
    zv::GlobalState& g = zv::G();
    g.FirmenDB->execute(
        QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) "
                       "VALUES ('voll', '19 %', '19,00', 0)"));
    for (const auto& [nummer, name, art] :
         {std::tuple{4400, "Bürobedarf", "A"}, std::tuple{8400, "Erlöse", "E"},
          std::tuple{1360, "Geldtransit", "N"}})
        g.FirmenDB->execute(
            QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, EA_Konto) "
                           "VALUES (?, ?, 2, ?)"),
            {nummer, QString::fromUtf8(name), QString::fromLatin1(art)});
    fuelleBelege(g.FirmenDB->handle());
    for (int jahr : {2017, 2018}) {
        zv::kasse::Kassenbuchjahr anlegen(firma);
        anlegen.oeffne(jahr);
        anlegen.KonDBClose();
        fuelleJahr(zv::kasse::kassenDateiPfad(firma, jahr), jahr);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_unkept", "open_first", "year_switch", "takeover_open"});
    zv::bench::schritte({"save_new", "find_date", "movement_last", "movement_edit"});
    zv::bench::schritte({{"next_1000", 50}});
    QTemporaryDir ordner;
    zv::GlobalState& g = zv::G();
    // ZV_BENCH_ORDNER names a folder kept between runs: the firm and its two years are written there
    // once and opened as they are afterwards (with the same ZV_BENCH_BUCHUNGEN).
    const QString firmenOrdner = qEnvironmentVariableIsSet("ZV_BENCH_ORDNER")
                                     ? qEnvironmentVariable("ZV_BENCH_ORDNER")
                                     : ordner.path();
    const QString firma = QDir(firmenOrdner).filePath(QStringLiteral("Firma.mdb"));
    const bool vorhanden = QFileInfo::exists(firma);
    if (!vorhanden)
        zv::schema::createFirmDatabase(firma);
    g.FirmenDB = zv::db::Database::open(firma);
    g.DB_Pfad = firma;
    g.DB_Offen = true;
    g.Homewaehrung = QStringLiteral("EUR");
    if (!vorhanden)
        fuelleFirma(firma);
    zv::ui::ScriptedResponder meldungen;
    zv::ui::ModalResponder dialoge;
    std::printf("# %d bookings in each of the years 2017 and 2018\n", Anzahl);

    // Opening: the firm's lists, the year file, the balances and the first booking shown.
    std::unique_ptr<zv::kasse::KontoInp> fenster;
    const double oeffnen = millis([&](int) {
        fenster.reset();
        fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
        fenster->show();
        QApplication::processEvents();
    });
    // The opening of a year whose file keeps no balances (made by an older version or another program):
    // one pass over the bookings, the balances kept from then on.
    if (nur("open_unkept")) {
        const QByteArray jahrPfad = zv::kasse::kassenDateiPfad(firma, 2017).toUtf8();
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            fenster.reset();
            sqlite3* aelter = nullptr;
            sqlite3_open(jahrPfad.constData(), &aelter);
            ausfuehren(aelter, "DROP TRIGGER zvx_kassenbewegung_neu; DROP TRIGGER zvx_kassenbewegung_weg; "
                               "DROP TRIGGER zvx_kassenbewegung_geaendert; DROP TABLE zvx_kassenstand; "
                               "DROP TABLE zvx_kassenbewegung");
            sqlite3_close(aelter);
            QElapsedTimer uhr;
            uhr.start();
            fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
            fenster->show();
            QApplication::processEvents();
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        zv::bench::zeit("open_unkept", zv::bench::median(zeiten));
    }
    sqlite3* roh = fenster->jahr().datenbank().handle();
    // The raw statements on the year's connection, finalised before the year is switched: the
    // connection can only close (and give up its lock) without them.
    std::vector<sqlite3_stmt*> rohe;
    const auto rohVorbereiten = [&](const char* sql) { return rohe.emplace_back(vorbereiten(roh, sql)); };
    sqlite3_stmt* salden = rohVorbereiten("SELECT Kasse_Bank, Ein_Aus, Betrag FROM EinAus_Tabelle");
    // The balances summed in whole cents by hand.
    const auto rohSalden = [&] {
        long long summe[7] = {};
        while (sqlite3_step(salden) == SQLITE_ROW) {
            const int ort = sqlite3_column_int(salden, 0);
            const bool ein =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(salden, 1))) == "E";
            const long long cent = std::llround(sqlite3_column_double(salden, 2) * 100);
            summe[ort] += ein ? cent : -cent;
        }
        sqlite3_reset(salden);
        return summe[0];
    };
    std::printf("# open_first: both sides read the balances the year file keeps\n");
    bericht("open_first", oeffnen, millis([&](int) { rohJahrOeffnen(roh); }));

    // 1,000 steps with Next, each booking shown.
    if (nur("next_1000")) {
        zv::db::Recordset& rs = fenster->session()->recordset();
        const auto start = [](int lauf) { return long(Anzahl) / 7 * (lauf + 1); };
        const double programm = millis([&](int lauf) {
            rs.setAbsolutePosition(start(lauf));
            for (int i = 0; i < 1000; ++i)
                fenster->NextDaten();
            QApplication::processEvents();
        });
        sqlite3_stmt* folge = rohVorbereiten(
            "SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1001 OFFSET ?");
        zv::bench::ungleich("next_1000", "the raw side walks OFFSET and shows nothing", programm,
                            millis([&](int lauf) {
                                sqlite3_bind_int64(folge, 1, start(lauf) + 3 * Anzahl / 7);
                                alleZeilen(folge);
                            }));
    }

    // A new booking saved (the next one begins at once; the year is not read again).
    if (nur("save_new")) {
        using namespace zv::kasse::maskenfeld;
        fenster->AddDaten();
        zv::kasse::Buchungsmaske& maske = *fenster->maske();
        const double programm = millis([&](int) {
            maske.Text1(Datum)->setText(QStringLiteral("05.03.2017"));
            maske.waehleKonto(1);
            maske.Text1(Betrag)->setText(QStringLiteral("119,00"));
            maske.Combo1(Ort)->setCurrentIndex(5);
            fenster->SaveDaten();
        });
        fenster->CancelDaten();
        sqlite3_stmt* neu = rohVorbereiten(
            "INSERT INTO EinAus_Tabelle (Belegdatum, Afa_Konto, Steuersatz, Betrag, Mwst, Kasse_Bank, "
            "Ein_Aus, "
            "Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('05.03.2017', 4400, 2, 119, 19, 5, 'A', 20170305, "
            "20170305, (SELECT max(Ident_Nr) + 1 FROM EinAus_Tabelle))");
        bericht("save_new", programm, millis([&](int) {
                    sqlite3_step(neu);
                    sqlite3_reset(neu);
                }));
    }

    // The search for the first booking of a day, answered in the search dialog.
    if (nur("find_date")) {
        const double programm = millis([&](int lauf) {
            dialoge.next([lauf](QDialog& dialog) {
                auto& suche = dynamic_cast<zv::kasse::KonSeekForm&>(dialog);
                suche.cEdit(0)->setText(QStringLiteral("%1.06.2017").arg(10 + lauf));
                suche.FilterButton()->click();
            });
            fenster->SeekDaten();
        });
        sqlite3_stmt* tag = rohVorbereiten("SELECT * FROM EinAus_Tabelle WHERE Sort_Datum1 = ? "
                                           "ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1");
        zv::bench::ungleich("find_date", "the raw side is one statement without the search dialog or window",
                            programm, millis([&](int lauf) {
                                sqlite3_bind_int(tag, 1, 20170620 + lauf);
                                alleZeilen(tag);
                            }));
    }

    // Balances: the program's exact sums in one pass (a year file that keeps none) against the sums in
    // cents by hand; then the balances as the cash book reads them from the year file.
    if (nur("balances")) {
        bericht("balances", millis([&](int) { zv::kasse::zaehleSalden(fenster->jahr().datenbank()); }),
                millis([&](int) { rohSalden(); }));
        zv::bench::zeit("balances_kept",
                        millis([&](int) { zv::kasse::Berechne_Kontostand(fenster->jahr().datenbank()); }));
    }

    // The year's text export against the same rows read and written by hand.
    if (nur("export_year")) {
        const QString datei = ordner.filePath(QStringLiteral("export.txt"));
        const double programm = millis([&](int) {
            zv::kasse::schreibeKassenExport(datei, *g.FirmenDB, fenster->jahr(), {}, g.Firmenbanken);
        });
        sqlite3_stmt* alle =
            rohVorbereiten("SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr");
        const QString rohDatei = ordner.filePath(QStringLiteral("roh.txt"));
        bericht("export_year", programm, millis([&](int) {
                    QFile aus(rohDatei);
                    aus.open(QIODevice::WriteOnly);
                    while (sqlite3_step(alle) == SQLITE_ROW) {
                        QByteArray zeile;
                        for (int i = 0; i < 13; ++i) {
                            zeile += reinterpret_cast<const char*>(sqlite3_column_text(alle, i));
                            zeile += ';';
                        }
                        zeile += "\r\n";
                        aus.write(zeile);
                    }
                    sqlite3_reset(alle);
                }));
    }

    // The movement list of all places, on its last row; then a booking edited from it and found again.
    if (nur("movement")) {
        std::unique_ptr<zv::kasse::konListDaten> liste;
        const double programm = millis([&](int) {
            liste.reset();
            liste = std::make_unique<zv::kasse::konListDaten>(fenster->jahr().datenbank(), 2017);
            liste->show();
            zv::ui::BoundGrid* grid = liste->sevgrid1();
            grid->setCurrentRecordRow(grid->gridModel().rowCount() - 1);
            QApplication::processEvents();
        });
        sqlite3_stmt* anzahl = rohVorbereiten("SELECT count(*) FROM EinAus_Tabelle");
        sqlite3_stmt* letzte = rohVorbereiten("SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1 DESC, "
                                              "Belegnummer DESC, Ident_Nr DESC LIMIT 40");
        zv::bench::ungleich("movement_last", "the raw side is two statements without the window", programm,
                            millis([&](int) {
                                alleZeilen(anzahl);
                                alleZeilen(letzte);
                            }));

        const double bearbeiten = millis([&](int lauf) {
            dialoge.next([lauf](QDialog& dialog) {
                auto& editor = dynamic_cast<zv::kasse::EditForm&>(dialog);
                editor.maske()
                    ->Text1(zv::kasse::maskenfeld::Empfaenger)
                    ->setText(QStringLiteral("Lauf %1").arg(lauf));
                editor.SaveButton()->click();
            });
            liste->bearbeite(Anzahl / 2);
            QApplication::processEvents();
        });
        sqlite3_stmt* eine = rohVorbereiten("SELECT * FROM EinAus_Tabelle WHERE Ident_Nr = ?");
        sqlite3_stmt* aendern = rohVorbereiten("UPDATE EinAus_Tabelle SET Empf_Vendr = ? WHERE Ident_Nr = ?");
        zv::bench::ungleich("movement_edit", "the raw side is statements without the edit dialog or list",
                            bearbeiten, millis([&](int lauf) {
                                sqlite3_bind_int(eine, 1, Anzahl / 2);
                                alleZeilen(eine);
                                sqlite3_bind_text(aendern, 1, "Lauf", -1, SQLITE_STATIC);
                                sqlite3_bind_int(aendern, 2, Anzahl / 2 + lauf);
                                sqlite3_step(aendern);
                                sqlite3_reset(aendern);
                                alleZeilen(anzahl);
                                alleZeilen(letzte);
                            }));
    }

    for (sqlite3_stmt* anweisung : rohe)
        sqlite3_finalize(anweisung);
    // The switch to the next year (1,000,000 bookings) and back, the balances and first booking shown.
    if (nur("year_switch")) {
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            for (int schritt : {1, -1}) {
                QElapsedTimer uhr;
                uhr.start();
                fenster->wechsleJahr(schritt);
                QApplication::processEvents();
                zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            }
        }
        std::printf("# year_switch: the year file opened exclusively, the kept balances, count and first "
                    "booking; the raw side opens the year file and reads the same\n");
        QStringList texte = meldungen.shownTexts();
        texte.removeDuplicates();
        if (!texte.isEmpty())
            std::printf("# messages: %s\n", qPrintable(texte.join(QLatin1Char('|'))));
        const QString naechstes = zv::kasse::kassenDateiPfad(firma, 2018);
        bericht("year_switch", zv::bench::median(zeiten), millis([&](int) {
                    const zv::db::Database jahr = zv::db::Database::open(naechstes, true);
                    rohJahrOeffnen(jahr.handle());
                }));
    }
    // The invoices of 2017 (about 98,000 of the 1,000,000 documents) chosen and shown in the
    // takeover window, its first invoice in the booking boxes.
    if (nur("takeover_open")) {
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            QElapsedTimer uhr;
            dialoge.next([&uhr](QDialog& dialog) {
                auto& auswahl = dynamic_cast<zv::kasse::RechnAusw2&>(dialog);
                auswahl.Text1[0]->setText(QStringLiteral("01.01.2017"));
                auswahl.Text1[1]->setText(QStringLiteral("31.12.2017"));
                uhr.start();
                auswahl.OKButton->click();
            });
            dialoge.next([&](QDialog& dialog) {
                QApplication::processEvents();
                zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
                auto& uebernahme = dynamic_cast<zv::kasse::RTransfer1&>(dialog);
                std::printf("# takeover_open: %d invoices, the first one %s\n",
                            uebernahme.sevgrid1->gridModel().rowCount(),
                            qPrintable(uebernahme.maske->Text1(zv::kasse::maskenfeld::Text)->text()));
                dialog.reject();
            });
            zv::kasse::uebernimmRechnungen(fenster->jahr(), *g.FirmenDB, fenster.get());
        }
        zv::bench::zeit("takeover_open", zv::bench::median(zeiten));
    }
    fenster.reset();
    return 0;
}
