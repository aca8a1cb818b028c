// Incoming payments and dunning on a firm of 1,000,000 documents of which 100,000 orders and
// invoices are open (and overdue): opening the payments window, booking one payment with the grid
// refreshed and the next invoice's positions in the work table, and opening the dunning run, each
// against raw SQLite doing the same reads and writes on the same connection (the dunning run's
// opening graded cold: each timed opening on a new connection on both sides; the opening again with
// the count the program's connection kept is an INFO line). Prints
// "MS <case> <milliseconds>" and "RATIO <case> <program / raw>". Goal: each step under 100 ms, each
// ratio at most 2. The invoice layouts are taken out of Formular_Tabelle, so the steps measure the
// windows' own reads and writes and not the report engine's rendering of the preview.
#include "app/state/global_state.h"
#include "banking/dunning/CheckMahn.h"
#include "banking/dunning/ZahlEing2.h"
#include "banking/dunning/mahnlauf.h"
#include "banking/dunning/zahlungseingang.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "documents/store/arbeitstabelle.h"
#include "kalte_oeffnung.h"
#include "median.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using zv::bench::bericht;

const int Dokumente = zv::bench::groesse(1000000, 1000);
constexpr int Laeufe = 5;
constexpr int OeffnenLaeufe = 15; // of each side of the payments window's opening, in turns
constexpr int Zeilen = 40;       // rows a maximised grid shows

double millis(const std::function<void()>& schritt)
{
    std::vector<double> zeiten;
    for (int i = 0; i < Laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// The medians of the program's and the raw side's runs of one case, taken in turns (program, raw,
// program, ...) so that a change of the shared machine's load falls on both sides alike.
std::pair<double, double> millisInTurns(const std::function<void()>& programm,
                                        const std::function<void()>& roh, int laeufe)
{
    std::vector<double> zeitenProgramm;
    std::vector<double> zeitenRoh;
    for (int i = 0; i < laeufe; ++i) {
        for (auto [schritt, zeiten] : {std::pair{&programm, &zeitenProgramm}, std::pair{&roh, &zeitenRoh}}) {
            QElapsedTimer uhr;
            uhr.start();
            (*schritt)();
            zeiten->push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
    }
    return {zv::bench::median(zeitenProgramm), zv::bench::median(zeitenRoh)};
}

// Raw SQLite on the program's connection.
class Roh
{
  public:
    explicit Roh(sqlite3* db) : db_(db) {}
    void sql(const char* text)
    {
        char* fehler = nullptr;
        if (sqlite3_exec(db_, text, nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", fehler);
            sqlite3_free(fehler);
        }
    }
    // Every column of every row of a query read once; the first column of the last row returned.
    QString lies(const char* text, const QString& parameter = {})
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, text, -1, &s, nullptr);
        const QByteArray p = parameter.toUtf8();
        if (!parameter.isNull())
            sqlite3_bind_text(s, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        QString erste;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                sqlite3_column_text(s, i);
            erste = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        }
        sqlite3_finalize(s);
        return erste;
    }

  private:
    sqlite3* db_;
};

const char* const OffeneSchluessel =
    "SELECT rowid FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 "
    "ORDER BY Rechnungsdatum, Rechnungsnummer, rowid LIMIT 128";
const char* const OffeneZeilen =
    "SELECT * FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0 ORDER BY "
    "Rechnungsdatum, Rechnungsnummer, rowid LIMIT 40";
const char* const Positionen =
    "INSERT INTO Bestell_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, Abmessungen, "
    "Grösse, "
    "Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, Rabatt_Prozent, Gesamtpreis_Netto, "
    "Gesamtpreis_Brutto, Positionsnummer, Typ) SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
    "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, Rabatt_Prozent, "
    "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ FROM Gesamt_Bestell_Tabelle WHERE "
    "Rechnungsnummer = ? ORDER BY rowid";

void fuelleFirma(Roh& roh)
{
    roh.sql("BEGIN");
    // Every tenth document a quote, every tenth an open order or invoice, the others paid; all
    // targets passed.
    roh.sql(
        ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(Dokumente) +
         ") "
         "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Bestelldatum, Rechnungsdatum, Rechnungsnummer, "
         "Zahlungsziel, Kundennummer, Name_Firma, Strasse, Plz, Ort, Anschrift1, Anschrift2, Anschrift3, "
         "SummeNetto, SummeBrutto, Mahnung1, Mahnung2, Mahnung3, R_SortDatum, Währung) "
         "SELECT CASE WHEN i % 10 = 0 THEN 1 ELSE 2 END, CASE WHEN i % 10 IN (0, 1) THEN 0 ELSE 1 END, "
         "date('2016-01-01', '+' || (i / 300) || ' days') || ' 00:00:00', "
         "date('2016-01-01', '+' || (i / 300) || ' days') || ' 00:00:00', printf('%07d', i), "
         "date('2016-01-15', '+' || (i / 300) || ' days') || ' 00:00:00', printf('K%06d', i % 50000), "
         "'Kunde ' || i, 'Lindenweg ' || (i % 200), '10115', 'Berlin', 'Kunde ' || i, "
         "'Lindenweg ' || (i % 200), '10115 Berlin', '100,00', '119,00', 0, 0, 0, 20160101, 'EUR' FROM n")
            .c_str());
    roh.sql(
        "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, Bezeichnung, Menge, "
        "Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Typ) SELECT Rechnungsnummer, p, "
        "'Artikel ' || p, '1', '50,00', '19', '50,00', '59,50', 'S' FROM Rechnung_Tabelle, (SELECT 1 AS p "
        "UNION ALL SELECT 2) WHERE VendrakArt = 2 AND Bezahlt = 0");
    roh.sql("DELETE FROM Formular_Tabelle WHERE Formulartyp = 1");
    roh.sql("INSERT INTO Zahlungsweg_Tabelle (Zahlungsweg) VALUES ('Überweisung'), ('Bar'), ('Lastschrift')");
    roh.sql("COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_payments", "open_dunning"});
    zv::bench::schritte({"book_payment"});
    zv::ui::ScriptedResponder antworten;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(pfad);
    zv::GlobalState& g = zv::G();
    g.AppPfad = ordner.path();
    g.FirmenDB = zv::db::Database::open(pfad);
    g.DB_Offen = true;
    zv::db::Database& db = *g.FirmenDB;
    zv::belege::richteArbeitstabelleEin(db);
    Roh roh(db.handle());
    fuelleFirma(roh);
    std::printf(
        "documents %d, open %s\n", Dokumente,
        qPrintable(roh.lies("SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0")));

    // Opening the payments window: the command's check, the payment ways, the grid, the work table
    // of the first invoice; timed in turns with the raw side.
    const auto oeffnenProgramm = [&] {
        if (!zv::zahlung::gibtOffeneRechnungen(db))
            return;
        g.Rechnungsfilter = zv::zahlung::offeneRechnungenFilter();
        zv::zahlung::ZahlEing2 fenster;
    };
    const auto oeffnenRohSeite = [&] {
        roh.lies("SELECT EXISTS (SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0)");
        roh.lies("SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY Zahlungsweg");
        roh.lies("SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0");
        roh.lies(OffeneSchluessel);
        const QString erste = roh.lies(OffeneZeilen);
        roh.sql("BEGIN");
        roh.sql("DELETE FROM Bestell_Tabelle");
        roh.lies(Positionen, erste);
        roh.sql("COMMIT");
        roh.lies("SELECT Beschreibung, Dateiname FROM Formular_Tabelle WHERE Formulartyp = 1 ORDER BY "
                 "Beschreibung");
    };
    const auto [oeffnen, oeffnenRoh] = millisInTurns(oeffnenProgramm, oeffnenRohSeite, OeffnenLaeufe);
    bericht("open_payments", oeffnen, oeffnenRoh);

    // Booking the current invoice: the row written, the grid refreshed, the next invoice's
    // positions in the work table.
    g.Rechnungsfilter = zv::zahlung::offeneRechnungenFilter();
    zv::zahlung::ZahlEing2 fenster;
    fenster.sevgrid1->setCurrentRecordRow(5);
    const double buchen = millis([&] {
        fenster.Check1->click();
        fenster.ZdText->setText(QStringLiteral("17.12.2026"));
        fenster.ZwCombo->setEditText(QStringLiteral("Überweisung"));
        fenster.Command1->click();
    });
    const double buchenRoh = millis([&] {
        const QString nummer =
            roh.lies("SELECT Rechnungsnummer FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND "
                     "Bezahlt = 0 ORDER BY Rechnungsdatum, Rechnungsnummer, rowid LIMIT 1 "
                     "OFFSET 5");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db.handle(),
                           "UPDATE Rechnung_Tabelle SET Bezahlt = 1, Zahlungsdatum = '2026-12-17 00:00:00', "
                           "Zahlungsweg = 'Überweisung' WHERE Rechnungsnummer = ?",
                           -1, &s, nullptr);
        const QByteArray n = nummer.toUtf8();
        sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
        roh.lies("SELECT count(*) FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 0");
        roh.lies(OffeneSchluessel);
        roh.lies(OffeneZeilen);
        const QString naechste =
            roh.lies("SELECT Rechnungsnummer FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND "
                     "Bezahlt = 0 ORDER BY Rechnungsdatum, Rechnungsnummer, rowid LIMIT 1 "
                     "OFFSET 5");
        roh.sql("BEGIN");
        roh.sql("DELETE FROM Bestell_Tabelle");
        roh.lies(Positionen, naechste);
        roh.sql("COMMIT");
    });
    bericht("book_payment", buchen, buchenRoh);

    // Opening the dunning run: the command's checks, the selection of the overdue documents and the
    // first one shown.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QByteArray jetztText = jetzt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    const auto mahnenProgramm = [&] {
        if (!zv::mahnung::gibtRechnungen(db) || !zv::mahnung::gibtUeberfaelligeRechnungen(db, jetzt))
            return;
        zv::mahnung::CheckMahn mahnfenster;
    };
    const QString ueberfaellig = QStringLiteral("VendrakArt = 2 AND Bezahlt = 0 AND Zahlungsziel < '%1'")
                                     .arg(QString::fromUtf8(jetztText));
    const QByteArray existiert =
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM Rechnung_Tabelle WHERE %1)").arg(ueberfaellig).toUtf8();
    const QByteArray anzahl =
        QStringLiteral("SELECT count(*) FROM Rechnung_Tabelle WHERE %1").arg(ueberfaellig).toUtf8();
    const QByteArray schluessel = QStringLiteral("SELECT rowid FROM Rechnung_Tabelle WHERE %1 ORDER BY "
                                                 "Zahlungsziel, Rechnungsdatum, rowid LIMIT 128")
                                      .arg(ueberfaellig)
                                      .toUtf8();
    const QByteArray erste = QStringLiteral("SELECT * FROM Rechnung_Tabelle WHERE %1 ORDER BY Zahlungsziel, "
                                            "Rechnungsdatum, rowid LIMIT 1")
                                 .arg(ueberfaellig)
                                 .toUtf8();
    const auto mahnenRoh = [&](Roh& r) {
        r.lies("SELECT EXISTS (SELECT 1 FROM Rechnung_Tabelle)");
        r.lies(existiert.constData());
        r.lies(anzahl.constData());
        r.lies(schluessel.constData());
        r.lies(erste.constData());
    };
    // Graded: each opening on a connection of its own on both sides (the program's connection keeps
    // the count of the overdue documents while the file is unchanged; a new one counts again).
    bericht("open_dunning", zv::bench::kaltGemessenProgramm(pfad, Laeufe, mahnenProgramm),
            zv::bench::kaltGemessen(pfad, Laeufe, [&](sqlite3* neu) {
                Roh r(neu);
                mahnenRoh(r);
            }));
    // Not graded: the opening again on the same connection, the program with the count it kept.
    const double mahnenWarm = millis(mahnenProgramm);
    const double mahnenWarmRoh = millis([&] { mahnenRoh(roh); });
    std::printf("INFO open_dunning_warm %.2f ms, raw %.2f ms, program / raw %.2f (the program with its kept "
                "count)\n",
                mahnenWarm, mahnenWarmRoh, mahnenWarmRoh > 0 ? mahnenWarm / mahnenWarmRoh : 0.0);
    return 0;
}
