// The statistics charts at size: the month chart of one year of paid invoices ("MS
// chart_month_revenue"; raw SQLite running the same query over the year's invoices and their
// positions and summing the gross cents by month on an INFO line, as it draws no chart), Page Down to the
// next article in an article chart, its year recomputed ("MS article_chart_next"), the country chart of every
// customer against raw SQLite reading the same codes and counting them alike ("RATIO country_chart") and the
// category chart of one account over a year file of 1,000,000 bookings ("MS category_chart"). Goal: each MS
// under 100 ms, the ratio at most 2.
#include "bench_bericht.h"
#include "bench_firma.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "median.h"
#include "platform/db/core/german_collation.h"
#include "reports/charts/Artikeldiagramm.h"
#include "reports/charts/Diagrammfenster.h"
#include "reports/charts/kategorie_statistik.h"
#include "reports/charts/kunden_statistik.h"
#include "reports/charts/umsatz_statistik.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zv::bench
{
namespace
{

double mittel(int laeufe, const std::function<void()>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < laeufe; ++lauf)
        zeiten.push_back(millis(schritt));
    return zv::bench::median(zeiten);
}

// The month sums by hand: the positions of the year's paid invoices with their invoice's date,
// read as the program reads them, their gross amounts in cents added to the month of that date (no
// chart drawn).
std::array<long long, 12> monatsumsatzRoh(sqlite3* db)
{
    std::array<long long, 12> cent{};
    sqlite3_stmt* positionen = nullptr;
    sqlite3_prepare_v2(db, charts::umsatzAbfrage().toUtf8().constData(), -1, &positionen, nullptr);
    sqlite3_bind_text(positionen, 1, "2020-01-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(positionen, 2, "2021-01-01", -1, SQLITE_STATIC);
    while (sqlite3_step(positionen) == SQLITE_ROW) {
        const auto* datum = reinterpret_cast<const char*>(sqlite3_column_text(positionen, 0));
        const auto* betrag = reinterpret_cast<const char*>(sqlite3_column_text(positionen, 2));
        if (!datum || !betrag)
            continue;
        long long wert = 0;
        bool negativ = false;
        for (const char* c = betrag; *c; ++c) {
            if (*c == '-')
                negativ = true;
            else if (*c >= '0' && *c <= '9')
                wert = wert * 10 + (*c - '0');
        }
        cent[std::size_t((datum[5] - '0') * 10 + (datum[6] - '0') - 1)] += negativ ? -wert : wert;
    }
    sqlite3_finalize(positionen);
    return cent;
}

void monatsumsatz(Umgebung& u)
{
    volatile long long dezember = 0; // the sums are used, so that no step of them is left out
    const double roh = mittel(5, [&] { dezember = monatsumsatzRoh(u.db.handle())[11]; });
    const double ms = mittel(5, [&] {
        charts::Diagrammfenster fenster(
            {QStringLiteral("StatJahr"), QStringLiteral("Aufteilung des Jahresumsatz nach den Monaten"), 12},
            [&] {
                return std::optional<charts::Diagrammdaten>(
                    charts::jahresumsatz(u.db, 2020, G().Monatsnamen));
            });
        fenster.load();
    });
    ungleich("chart_month_revenue", "the same reads; gross cents summed, no chart", ms, roh);
}

void naechsterArtikel(Umgebung& u)
{
    charts::Artikelauswahl auswahl;
    auswahl.wert = charts::Artikelwert::Umsatz;
    auswahl.einteilung = charts::Einteilung::Monate;
    auswahl.jahr = 2020;
    auswahl.monatsnamen = G().Monatsnamen;
    charts::Artikeldiagramm fenster(
        {QStringLiteral("Stat2Art"),
         QStringLiteral("Netto-Umsatz eines Artikels nach den Monaten eines Jahres"), 12},
        u.db, auswahl);
    fenster.load();
    const double ms = mittel(21, [&] {
        QKeyEvent drueck(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(fenster.Text1[0], &drueck);
        QApplication::sendEvent(fenster.Text1[0], &los);
    });
    std::printf("MS article_chart_next %.2f\n", ms);
    std::printf("INFO article_chart_next_last_shown %s\n", qPrintable(fenster.Text1[0]->text()));
    std::fflush(stdout);
}

// The same counts by hand from the same reading: every customer's code in the order the customers
// were added, counted under its exact bytes, the codes that the engine's collation takes for equal
// joined under the first one met, the groups by count and code; gives the number of groups and of
// customers without a code, so that no step of them is left out.
long long laenderRoh(sqlite3* db)
{
    sqlite3_stmt* abfrage = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid, Land FROM Kunden_Tabelle ORDER BY rowid", -1, &abfrage, nullptr);
    struct Zahl {
        sqlite3_int64 erster = 0;
        long long anzahl = 0;
    };
    QHash<QByteArray, Zahl> genau;
    long long ohne = 0;
    while (sqlite3_step(abfrage) == SQLITE_ROW) {
        if (sqlite3_column_type(abfrage, 1) == SQLITE_NULL) {
            ++ohne;
            continue;
        }
        const auto* land = reinterpret_cast<const char*>(sqlite3_column_text(abfrage, 1));
        const int groesse = sqlite3_column_bytes(abfrage, 1);
        auto zahl = genau.find(QByteArray::fromRawData(land, groesse));
        if (zahl == genau.end())
            zahl = genau.insert(QByteArray(land, groesse), {sqlite3_column_int64(abfrage, 0), 0});
        ++zahl->anzahl;
    }
    sqlite3_finalize(abfrage);
    struct Land {
        QString name;
        sqlite3_int64 erster = 0;
        long long anzahl = 0;
    };
    QHash<QString, Land> gleich;
    for (auto zahl = genau.cbegin(); zahl != genau.cend(); ++zahl) {
        const QString name = QString::fromUtf8(zahl.key());
        Land& land = gleich[db::germanFold(name)];
        if (land.anzahl == 0 || zahl->erster < land.erster) {
            land.name = name;
            land.erster = zahl->erster;
        }
        land.anzahl += zahl->anzahl;
    }
    std::vector<Land> laender(gleich.cbegin(), gleich.cend());
    std::sort(laender.begin(), laender.end(), [](const Land& a, const Land& b) {
        return a.anzahl != b.anzahl ? a.anzahl > b.anzahl : db::germanCompare(a.name, b.name) < 0;
    });
    return static_cast<long long>(laender.size()) + ohne;
}

void laender(Umgebung& u)
{
    roh(u.db.handle(),
        "UPDATE Kunden_Tabelle SET Land = CASE rowid % 17 WHEN 0 THEN NULL WHEN 1 THEN 'AT' WHEN 2 "
        "THEN 'CH' WHEN 3 THEN 'at' WHEN 4 THEN 'NL' WHEN 5 THEN 'FR' WHEN 6 THEN 'BE' WHEN 7 THEN "
        "'IT' WHEN 8 THEN 'PL' WHEN 9 THEN 'DK' WHEN 10 THEN 'CZ' WHEN 11 THEN 'LU' WHEN 12 THEN 'ES' "
        "ELSE 'DE' END");
    // Program and raw side by turns, so that the load of the machine falls on both alike.
    std::vector<double> programm;
    std::vector<double> rohZeiten;
    volatile long long gezaehlt = 0;
    for (int lauf = 0; lauf < 7; ++lauf) {
        programm.push_back(millis([&] { charts::laenderStatistik(u.db, charts::Adressen::Kunden); }));
        rohZeiten.push_back(millis([&] { gezaehlt = laenderRoh(u.db.handle()); }));
    }
    bericht("country_chart", zv::bench::median(programm), zv::bench::median(rohZeiten));
    roh(u.db.handle(), "UPDATE Kunden_Tabelle SET Land = NULL"); // the firm as the other cases know it
}

void kategorien(Umgebung& u)
{
    kasse::Kassenbuchjahr jahr(u.db.path());
    jahr.oeffne(2020);
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          std::to_string(u.groesse.buchungen) + ") ";
    roh(jahr.datenbank().handle(), "BEGIN");
    roh(jahr.datenbank().handle(),
        (n +
         "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Betrag, Mwst, "
         "Kategorie, "
         "Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) SELECT strftime('%d.%m.%Y', "
         "date('2020-01-01', "
         "'+' || (i % 366) || ' days')), 'B' || i, 4000 + i % 200, 'Buchung ' || i, (i % 1000) / 10.0 + "
         "0.05, 0, "
         "CASE WHEN i % 11 = 0 THEN NULL ELSE i % 10 END, i % 7, CASE i % 2 WHEN 0 THEN 'E' ELSE 'A' END, "
         "CAST(strftime('%Y%m%d', date('2020-01-01', '+' || (i % 366) || ' days')) AS INTEGER), "
         "CAST(strftime('%Y%m%d', date('2020-01-01', '+' || (i % 366) || ' days')) AS INTEGER), i FROM n")
            .c_str());
    roh(jahr.datenbank().handle(), "COMMIT");
    roh(u.db.handle(), "INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Kategorie1, Kategorie2) VALUES "
                       "(4042, 'Bürobedarf', 'Papier', 'Porto')");
    charts::Kategorieauswahl auswahl;
    auswahl.kontonummer = 4042;
    auswahl.kontotitel = QStringLiteral("4042 (Bürobedarf)");
    auswahl.datumVon = QStringLiteral("01.01.2020");
    auswahl.datumBis = QStringLiteral("31.12.2020");
    const double ms = mittel(5, [&] {
        charts::Diagrammfenster fenster({QStringLiteral("KonStatistik1"), {}, 11},
                                        [&] { return charts::kategorieStatistik(u.db, jahr, auswahl); });
        fenster.load();
    });
    std::printf("MS category_chart %.2f\n", ms);
    std::fflush(stdout);
}

const bool angemeldet = registriereFaelle("charts", [](Umgebung& u) {
    fuelleFesteListen(G());
    monatsumsatz(u);
    naechsterArtikel(u);
    laender(u);
    kategorien(u);
});

} // namespace
} // namespace zv::bench
