// The book-keeping reports and totals on three business years of 1,000,000 bookings each (the
// open year and the two before it): each case against raw SQLite (and raw QPdfWriter for the
// printed reports) doing the same work. Prints "MS", "RATIO" lines (bench_bericht.h). Goal: each
// ratio at most 1.5, the first page of the year's journal under 50 ms.
// ZV_BENCH_BUCHUNGEN sets another number of bookings per year (for development); words as
// arguments run only the cases whose names contain one of them; ZV_BENCH_BEHALTEN keeps the folder
// of the firm and of the printed files (its name on a "#" line), to look at the pages.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "buchhaltung_bench.h"
#include "platform/db/core/german_collation.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zv::bench
{

namespace
{

struct Fall {
    const char* name;
    Benchfall lauf;
};

std::multimap<int, Fall>& faelle()
{
    static std::multimap<int, Fall> alle;
    return alle;
}

// A year file with `anzahl` bookings spread over the year's days, the places and the accounts,
// written through a raw connection that knows the German collation as the program's does (the
// year file's indexes sort in it).
void fuelleJahr(const QString& pfad, int jahr, int anzahl)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(pfad.toUtf8().constData(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    db::registerGermanCollation(db);
    ausfuehren(db, "BEGIN");
    sqlite3_stmt* neu = vorbereiten(
        db,
        "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, Betrag, "
        "Mwst, Kategorie, Kasse_Bank, Empf_Vendr, Verwzweck1, Verwzweck2, Ein_Aus, Sort_Datum1, Sort_Datum2, "
        "Ident_Nr) VALUES (?, ?, ?, 'Buchung', ?, ?, ?, 0, ?, 'Empfänger', 'Zweck', NULL, ?, ?, ?, ?)");
    for (int i = 1; i <= anzahl; ++i) {
        const int tag = static_cast<int>((static_cast<long long>(i) * 365 / anzahl) % 365);
        const QDate datum = QDate(jahr, 1, 1).addDays(tag);
        const double betrag = 1 + (i % 997) * 1.37;
        const int satz = i % 4 == 0 ? 3 : 2;
        const double mwst = std::round(betrag * (satz == 3 ? 7 : 19) / (satz == 3 ? 107 : 119) * 100) / 100;
        const std::string text = datum.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
        const std::string nummer = std::to_string(i);
        sqlite3_bind_text(neu, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 2, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(neu, 3, kKonten[i % 5]);
        sqlite3_bind_int(neu, 4, satz);
        sqlite3_bind_double(neu, 5, betrag);
        sqlite3_bind_double(neu, 6, mwst);
        sqlite3_bind_int(neu, 7, i % 7);
        sqlite3_bind_text(neu, 8, i % 3 == 1 ? "E" : "A", -1, SQLITE_STATIC);
        sqlite3_bind_int(neu, 9, datum.year() * 10000 + datum.month() * 100 + datum.day());
        sqlite3_bind_int(neu, 10, jahr * 10000 + 101);
        sqlite3_bind_int(neu, 11, i);
        if (sqlite3_step(neu) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace

bool meldeFall(int reihenfolge, const char* name, Benchfall fall)
{
    faelle().insert({reihenfolge, Fall{name, std::move(fall)}});
    return true;
}

double millis(const std::function<void(int lauf)>& schritt)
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

sqlite3_stmt* rohVorbereitet(sqlite3* db, const char* sql)
{
    return vorbereiten(db, sql);
}

} // namespace zv::bench

int main(int argc, char** argv)
{
    using namespace zv;
    using bench::Buchhaltungsbestand;
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"journal_year_first_page"});
    QTemporaryDir ordner;
    // ZV_BENCH_BEHALTEN keeps the folder of the firm and the printed files (to look at the pages).
    ordner.setAutoRemove(!qEnvironmentVariableIsSet("ZV_BENCH_BEHALTEN"));
    Buchhaltungsbestand bestand;
    bestand.anzahl = qEnvironmentVariableIsSet("ZV_BENCH_BUCHUNGEN")
                         ? qEnvironmentVariableIntValue("ZV_BENCH_BUCHUNGEN")
                         : 1'000'000;
    bestand.ordner = ordner.path();
    bestand.firma = ordner.filePath(QStringLiteral("Firma.mdb"));

    GlobalState& g = G();
    schema::createFirmDatabase(bestand.firma);
    g.FirmenDB = db::Database::open(bestand.firma);
    g.DB_Pfad = bestand.firma;
    g.DB_Offen = true;
    g.Homewaehrung = QStringLiteral("EUR");
    bestand.firmenDB = &*g.FirmenDB;
    const char* raten[][3] = {{"steuerfrei", "0 %", "0"},
                              {"nur Steuer", "100 %", "100"},
                              {"voll", "19 %", "19,00"},
                              {"ermäßigt", "7 %", "7,00"}};
    for (std::size_t i = 0; i < 4; ++i) {
        g.FirmenDB->execute(
            QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, "
                           "In_Hundert) VALUES (?, ?, ?, 0)"),
            {QString::fromUtf8(raten[i][0]), QString::fromUtf8(raten[i][1]), QString::fromUtf8(raten[i][2])});
        g.Steuersaetze[i].Bezeichnung = QString::fromUtf8(raten[i][0]);
        g.Steuersaetze[i].Steuersatz = QString::fromUtf8(raten[i][2]);
    }
    const char* arten[] = {"E", "A", "N", "L", "P"};
    for (std::size_t i = 0; i < 5; ++i)
        g.FirmenDB->execute(
            QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, "
                           "EA_Konto) VALUES (?, ?, 2, ?)"),
            {bench::kKonten[i], QStringLiteral("Konto %1").arg(bench::kKonten[i]),
             QString::fromLatin1(arten[i])});
    for (int jahr = Buchhaltungsbestand::ersterJahr; jahr <= Buchhaltungsbestand::offenesJahr; ++jahr) {
        kasse::Kassenbuchjahr anlegen(bestand.firma);
        anlegen.oeffne(jahr);
        anlegen.KonDBClose();
        bench::fuelleJahr(kasse::kassenDateiPfad(bestand.firma, jahr), jahr, bestand.anzahl);
    }
    kasse::Kassenbuchjahr offen(bestand.firma);
    offen.oeffne(Buchhaltungsbestand::offenesJahr);
    bestand.offen = &offen;
    ui::ScriptedResponder meldungen;
    ui::ModalResponder dialoge;
    if (!ordner.autoRemove())
        std::printf("# folder %s\n", qPrintable(ordner.path()));
    std::printf("# %d bookings in each of the years %d to %d\n", bestand.anzahl,
                Buchhaltungsbestand::ersterJahr, Buchhaltungsbestand::offenesJahr);
    std::fflush(stdout);
    // Words on the command line run only the cases whose names contain one of them.
    QStringList auswahl;
    for (int i = 1; i < argc; ++i)
        auswahl << QString::fromLocal8Bit(argv[i]);
    for (auto& [reihenfolge, fall] : bench::faelle()) {
        const QString name = QString::fromLatin1(fall.name);
        if (!auswahl.isEmpty() &&
            std::none_of(auswahl.begin(), auswahl.end(), [&](const QString& w) { return name.contains(w); }))
            continue;
        std::printf("# %s\n", fall.name);
        std::fflush(stdout);
        fall.lauf(bestand);
    }
    return 0;
}
