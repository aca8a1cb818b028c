// Employees and contacts at size. The commission report of one employee for one year (1,000
// employees, 100,000 invoices, 1,000,000 positions) to its first preview page and to PDF, against
// the raw SQLite join of positions, documents and articles with QPdfWriter drawing the same rows
// ("RATIO commission_pdf", goal at most 2). The contact log of one customer among 100,000 customers
// and 1,000,000 contacts opened, its first new contact saved ("MS contacts_open",
// "MS contacts_first_save", goal under 100 ms each), and the contacts up to a day that takes half of
// them deleted against a raw DELETE in one transaction ("RATIO contacts_delete_half", goal at most
// 1.5). With "commission" as argument only the commission lines are measured.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "masterdata/contacts/KontaktInp.h"
#include "masterdata/employees/VSProvision1.h"
#include "masterdata/contacts/kontakt_regeln.h"
#include "median.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

constexpr int Mitarbeiter = 1000;
const int Rechnungen = zv::bench::groesse(100000, 300);
constexpr int PositionenJeRechnung = 10;
const int Kunden = zv::bench::groesse(100000, 5000); // the log opens customer K4711
const int Kontakte = zv::bench::groesse(1000000, 300);

double millis(const std::function<void()>& schritt)
{
    QElapsedTimer uhr;
    uhr.start();
    schritt();
    return double(uhr.nsecsElapsed()) / 1e6;
}

void ausfuehren(sqlite3* db, const std::string& sql)
{
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", fehler ? fehler : "?");
        std::exit(1);
    }
}

// Employees with a GUID each; invoices spread over the employees and the years 2022 to 2024;
// ten positions per invoice, every third of an article, every 50th article flagged "N".
void schreibeBelege(sqlite3* db)
{
    ausfuehren(db, "BEGIN");
    ausfuehren(db,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
               "INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, Vorname, Ort, Provision, "
               "Provision_auf, Faellig_bei, GUID_IdentNr) SELECT 'M' || i, 'Name' || i, 'Vorname', 'Kassel', "
               "'5', 'Nettobetrag', 'Rechnung', '{G' || i || '}' FROM n");
    ausfuehren(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                   "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Provision) SELECT 'A' || i, "
                   "'Artikel ' || i, CASE WHEN i % 50 = 0 THEN 'N' ELSE 'J' END FROM n");
    ausfuehren(db,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(Rechnungen) +
                   ") "
                   "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, GUID_IdentNr, VendrakArt, Bezahlt, "
                   "Rechnungsdatum, Kundennummer) SELECT 'R' || i, '{G' || (i % 1000 + 1) || '}', 2, i % 2, "
                   "date('2022-01-01', '+' || (i % 1095) || ' days') || ' 00:00:00', 'K' || (i % " +
                   std::to_string(Kunden) + ") FROM n");
    ausfuehren(
        db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(Rechnungen * PositionenJeRechnung - 1) +
                ") "
                "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bestellnummer, Bezeichnung, Menge, "
                "Gesamtpreis_Netto, Gesamtpreis_Brutto) SELECT 'R' || (i / 10 + 1), CASE WHEN i % 3 = 0 THEN "
                "'A' || (i % 5000 + 1) END, 'Posten ' || (i % 997), '1', (i % 900 + 10) || ',50', "
                "(i % 900 + 12) || ',49' FROM n");
    ausfuehren(db, "COMMIT");
}

void schreibeKunden(sqlite3* db)
{
    ausfuehren(
        db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(Kunden) +
                ") "
                "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort) SELECT 'K' || i, 'Kunde ' || i, "
                "'Kassel' FROM n");
}

void schreibeKontakte(sqlite3* db)
{
    ausfuehren(db, "BEGIN");
    ausfuehren(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(Kontakte) +
            ") "
            "INSERT INTO Kontakte_Tabelle (Kontakt_IdentNr, Datensatz_IdentNr, Datum, von_Zeit, bis_Zeit, "
            "Betreff) SELECT i, 'K' || (i % " +
            std::to_string(Kunden) + " + 1), " +
            " date('2020-01-01', '+' || (i % 1000) || ' days') "
            "|| ' 00:00:00', '10:00', '11:00', 'Besuch ' || i FROM n");
    ausfuehren(db, "COMMIT");
}

// The raw side of the commission report: the same join and the same rows drawn by QPdfWriter.
void rohProvision(sqlite3* db, const QString& pdf)
{
    sqlite3_stmt* anweisung = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT d.Rechnungsdatum, p.Rechnungsnummer, d.Kundennummer, p.Bezeichnung, p.Menge, "
        "p.Gesamtpreis_Netto FROM Gesamt_Bestell_Tabelle p JOIN Rechnung_Tabelle d ON "
        "d.Rechnungsnummer = p.Rechnungsnummer LEFT JOIN Artikel_Tabelle a ON a.Bestellnummer = "
        "p.Bestellnummer WHERE d.GUID_IdentNr = ?1 AND d.VendrakArt = 2 AND d.Rechnungsdatum >= "
        "'2023-01-01' AND d.Rechnungsdatum < '2024-01-01' AND (a.Provision IS NULL OR "
        "a.Provision <> 'N') ORDER BY p.Bezeichnung",
        -1, &anweisung, nullptr);
    sqlite3_bind_text(anweisung, 1, "{G7}", -1, SQLITE_STATIC);
    QPdfWriter schreiber(pdf);
    QPainter maler(&schreiber);
    maler.setFont(QFont(QStringLiteral("Cambria"), 9));
    const int zeile = schreiber.resolution() / 5;
    int y = zeile * 10;
    while (sqlite3_step(anweisung) == SQLITE_ROW) {
        int x = 0;
        for (int spalte = 0; spalte < 6; ++spalte) {
            maler.drawText(
                x, y,
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, spalte))));
            x += schreiber.resolution();
        }
        maler.drawText(x, y, QStringLiteral("1,00"));
        y += zeile;
        if (y > schreiber.height() - zeile * 3) {
            schreiber.newPage();
            y = zeile * 3;
        }
    }
    sqlite3_finalize(anweisung);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"commission_first_page", "contacts_open"});
    zv::bench::schritte({"contacts_first_save"});
    zv::ui::ScriptedResponder boxes; // no box may block the run
    zv::ui::ModalResponder dialoge;
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::G().AppPfad = ordner.path();
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::G().Format_Preis = QStringLiteral("#,##0.00");
    zv::G().Fakturierungsart = QStringLiteral("Netto");
    zv::db::Database& db = zv::G().FirmenDB.value();
    schreibeBelege(db.handle());
    const bool nurProvision = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("commission");
    if (!nurProvision) {
        schreibeKunden(db.handle());
        schreibeKontakte(db.handle());
    }

    // The commission report of one employee for 2023, five times on each side by turns: the median
    // of each, so that neither side pays alone for what the first run of a process sets up (the
    // font database, the file's pages in the cache).
    zv::ReportContext kontext;
    std::vector<double> programmLaeufe;
    std::vector<double> rohLaeufe;
    for (int lauf = 0; lauf < 5; ++lauf) {
        programmLaeufe.push_back(millis([&] {
            zv::VSProvision1 bericht(
                {{QStringLiteral("{G7}"), QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023")},
                 QStringLiteral("Netto"),
                 QStringLiteral("#,##0.00")},
                kontext);
            bericht.load();
            zv::canvas::writePdf(bericht.vp().document(), ordner.filePath(QStringLiteral("provision.pdf")));
        }));
        rohLaeufe.push_back(
            millis([&] { rohProvision(db.handle(), ordner.filePath(QStringLiteral("roh.pdf"))); }));
    }
    const double programm = zv::bench::median(programmLaeufe);
    const double roh = zv::bench::median(rohLaeufe);
    zv::bench::bericht("commission_pdf", programm, roh);
    {
        zv::VSProvision1 bericht(
            {{QStringLiteral("{G7}"), QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023")},
             QStringLiteral("Netto"),
             QStringLiteral("#,##0.00")},
            kontext);
        std::printf("MS commission_first_page %.2f\n", millis([&] {
                        bericht.load();
                        bericht.show();
                        QApplication::processEvents();
                    }));
    }
    if (nurProvision)
        return 0;

    // The contact log of one customer.
    zv::G().Kontakt_Kundennummer = QStringLiteral("K4711");
    std::unique_ptr<zv::KontaktInp> fenster;
    std::printf("MS contacts_open %.2f\n", millis([&] {
                    fenster = std::make_unique<zv::KontaktInp>();
                    fenster->show();
                    QApplication::processEvents();
                }));
    fenster->AddDaten();
    qobject_cast<QLineEdit*>(fenster->sevText1(zv::kontakte::Datum))->setText(QStringLiteral("01.02.2024"));
    std::printf("MS contacts_first_save %.2f\n", millis([&] { fenster->SaveDaten(); }));
    fenster->CancelDaten();
    fenster.reset();
    std::fflush(stdout);

    // Half of the contacts deleted: raw first, then the program on the same rows written again.
    const double rohLoeschen = millis([&] {
        ausfuehren(db.handle(), "BEGIN");
        ausfuehren(db.handle(), "DELETE FROM Kontakte_Tabelle WHERE Datum < '2021-05-15 00:00:00'");
        ausfuehren(db.handle(), "COMMIT");
    });
    ausfuehren(db.handle(), "DELETE FROM Kontakte_Tabelle");
    schreibeKontakte(db.handle());
    const double loeschen = millis([&] { zv::kontakte::loescheKontakteBis(db, QDate(2021, 5, 14)); });
    zv::bench::bericht("contacts_delete_half", loeschen, rohLoeschen);
    return 0;
}
