// The master-data and order lists of the "Listen" menu at size: 1,000,000 customers, 1,000,000
// articles and 1,000,000 documents of ten positions over ten years (a smaller firm with the divisor
// as first argument: "lists_bench 100"). Each list to PDF against raw SQLite doing the same reads
// and raw QPdfWriter drawing the same pages as the list windows (title block, column captions on
// every page, every row's texts in the lists' fonts and places, closing lines and page numbers;
// roh_liste.h) ("RATIO <case>", goal at most 1.5), and the first
// page of the customers of one article ("MS customers_of_article_first_page", goal under 100 ms).
// A folder as second argument keeps the PDFs written.
#include "bench_bericht.h"
#include "bench_firma.h"

#include "app/state/global_state.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace zv::bench
{

namespace
{
std::map<std::string, Faelle>& gruppen()
{
    static std::map<std::string, Faelle> alle;
    return alle;
}

// Customers, articles with groups, documents (every 100th open, every 20th a quote) evenly over ten years
// from 2015 with ten positions each, VAT rates 19 and 7 in rows 2 and 3.
void schreibeFirma(sqlite3* db, const Groesse& g)
{
    roh(db, "BEGIN");
    roh(db, "INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) VALUES "
            "('voll', 'voll', '19', 0), ('ermäßigt', 'ermäßigt', '7', 0)");
    roh(db, "INSERT INTO ArtGruppe_Tabelle (Artikelgruppe) VALUES ('Metall'), ('Holz'), ('Kunststoff'), "
            "('Dienst')");
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ";
    roh(db,
        (n + std::to_string(g.kunden) +
         ") INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Ort) SELECT 'K' || i, "
         "'Kunde ' || (i * 7919 % 1000003), 'Vorname', 'Weg ' || (i % 200), 'Kassel' FROM n")
            .c_str());
    roh(db,
        (n + std::to_string(g.artikel) +
         ") INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Artikelgruppe, AktBestand) SELECT 'A' "
         "|| "
         "i, 'Artikel ' || (i * 104729 % 1000003), CASE i % 4 WHEN 0 THEN 'Metall' WHEN 1 THEN 'Holz' WHEN 2 "
         "THEN 'Kunststoff' ELSE 'Dienst' END, i % 50 FROM n")
            .c_str());
    roh(db,
        (n + std::to_string(g.belege) +
         ") INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Rechnungsdatum, R_SortDatum, "
         "Kundennummer, Name_Firma, Vorname, SummeNetto, SummeBrutto) SELECT 'R' || i, CASE WHEN i % 20 = 0 "
         "THEN 1 ELSE 2 END, CASE WHEN i % 100 = 1 THEN 0 ELSE 1 END, date('2015-01-01', '+' || ((i - 1) * "
         "3650 / " +
         std::to_string(g.belege) +
         ") "
         "|| "
         "' days') || ' 00:00:00', CAST(strftime('%Y%m%d', date('2015-01-01', '+' || ((i - 1) * 3650 / " +
         std::to_string(g.belege) +
         ") || ' days')) "
         "AS INTEGER), 'K' || (i % " +
         std::to_string(g.kunden) +
         " + 1), 'Kunde ' || i, 'Vorname', (i % 900 + 100) || ',00', (i % 900 + 119) || ',00' FROM n")
            .c_str());
    roh(db, (n + std::to_string(g.belege * 10) +
             ") INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, Bestellnummer, "
             "Bezeichnung, "
             "Menge, Gesamtpreis_Netto, Gesamtpreis_Brutto, MwSt_Prozent) SELECT 'R' || ((i - 1) / 10 + 1), "
             "(i - 1) "
             "% 10 + 1, 'A' || (i * 7919 % " +
             std::to_string(g.artikel) +
             " + 1), 'Posten ' || (i % 997), CASE WHEN i % 3 = 0 THEN '1,5' ELSE '2' END, (i % 90 + 10) || "
             "',00', "
             "CASE WHEN i % 4 = 0 THEN (i % 90 + 10) || ',70' ELSE (i % 90 + 11) || ',90' END, CASE WHEN i % "
             "4 = 0 "
             "THEN '7,00' ELSE '19,00' END FROM n")
                .c_str());
    roh(db, "COMMIT");
}

} // namespace

bool registriereFaelle(const char* gruppe, Faelle faelle)
{
    gruppen()[gruppe] = std::move(faelle);
    return true;
}

double millis(const std::function<void()>& schritt)
{
    QElapsedTimer uhr;
    uhr.start();
    schritt();
    return double(uhr.nsecsElapsed()) / 1e6;
}

void roh(sqlite3* db, const char* sql)
{
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &fehler) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", fehler ? fehler : "?", sql);
        std::exit(1);
    }
}

} // namespace zv::bench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"chart_month_revenue", "category_chart", "customers_of_article_first_page"});
    zv::bench::schritte({"article_chart_next"});
    zv::ui::ScriptedResponder boxes; // no box may block the run
    zv::ui::ModalResponder dialoge;
    const int teiler = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    zv::bench::Groesse groesse;
    groesse.kunden /= teiler;
    groesse.artikel /= teiler;
    groesse.belege /= teiler;
    groesse.buchungen /= teiler;
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::G().AppPfad = ordner.path();
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::G().Format_Menge = QStringLiteral("#,##0.00");
    zv::G().Format_Preis = QStringLiteral("#,##0.00");
    zv::G().Fakturierungsart = QStringLiteral("Brutto");
    zv::db::Database& db = zv::G().FirmenDB.value();
    std::printf("INFO firm_written_ms %.0f\n",
                zv::bench::millis([&] { zv::bench::schreibeFirma(db.handle(), groesse); }));
    std::fflush(stdout);
    // The PDFs are kept in the folder given as second argument, to be looked at.
    zv::bench::Umgebung umgebung{db, argc > 2 ? QString::fromLocal8Bit(argv[2]) : ordner.path(), groesse};
    for (auto& [name, faelle] : zv::bench::gruppen())
        faelle(umgebung);
    return 0;
}
