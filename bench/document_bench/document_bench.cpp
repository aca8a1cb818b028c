// The document editor on a document of 1,000 positions: adding one more position (with totals and
// grid refresh), inserting one at the top (renumbering), saving the document and loading it for
// edit, each against raw SQLite doing the same writes and reads in one transaction. Prints
// "MS <case> <milliseconds>" and "RATIO <case> <program / raw>". Goal: each step under 100 ms, each
// ratio at most 2. The editor is shown, so a step ends with its window drawn anew (the grid reading
// the rows it shows); "# <case> paint" tells how much of the program's time that drawing took.
#include "app/global_state.h"
#include "bench_bericht.h"
#include "documents/BestellInp.h"
#include "documents/arbeitstabelle.h"
#include "documents/beleg_abbrechen.h"
#include "documents/beleg_laden.h"
#include "documents/beleg_speichern.h"
#include "documents/positionen_buchen.h"
#include "documents/positions_erfassung.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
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

constexpr int Positionen = 1000;
constexpr int Laeufe = 5;
const QString Nummer = QStringLiteral("400000");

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

// The paint that ends a program step (the shown editor drawn anew, its grid reading the rows it
// shows), timed apart so the lines below tell the database work from the drawing that raw SQLite
// has no part in.
class Zeichnen
{
  public:
    void operator()()
    {
        QElapsedTimer uhr;
        uhr.start();
        QApplication::processEvents();
        zeiten_.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    // "# <case> paint <median ms>", and starts afresh for the next case.
    void bericht(const char* fall)
    {
        std::sort(zeiten_.begin(), zeiten_.end());
        std::printf("# %s paint %.2f\n", fall, zeiten_.empty() ? 0.0 : zeiten_[zeiten_.size() / 2]);
        zeiten_.clear();
    }

  private:
    std::vector<double> zeiten_;
};

// Raw SQLite on the program's connection.
class Roh
{
  public:
    explicit Roh(sqlite3* db) : db_(db) {}
    // A statement that fails is reported: a raw side that skips its work would be fast for nothing.
    void sql(const char* text) { pruefe(sqlite3_exec(db_, text, nullptr, nullptr, nullptr), text); }
    // Every column of every row of a query read once.
    void lies(const char* text)
    {
        sqlite3_stmt* s = nullptr;
        pruefe(sqlite3_prepare_v2(db_, text, -1, &s, nullptr), text);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                sqlite3_column_text(s, i);
        }
        pruefe(rc == SQLITE_DONE ? SQLITE_OK : rc, text);
        sqlite3_finalize(s);
    }
    // The amounts of every position for the totals (in any order: a total needs no sort).
    void summen() { lies("SELECT Gesamtpreis_Netto, Gesamtpreis_Brutto FROM Bestell_Tabelle"); }
    // What the position grid reads when it is refreshed: the count of the rows and the block of rows
    // it shows first (the program's grid reads rows only as they come into view, so reading every
    // row here would make the raw side do more than the program must).
    void raster()
    {
        lies("SELECT count(*) FROM Bestell_Tabelle");
        lies("SELECT * FROM Bestell_Tabelle ORDER BY Positionsnummer LIMIT 64");
    }
    // What the editor reads besides the document when it opens: the captions of the article fields,
    // the lists of its boxes (each once), the VAT rates, the payment term and the counter. The
    // extra-cost presets are read only when their panel is first shown.
    void editorlisten()
    {
        lies("SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid LIMIT 7");
        lies("SELECT Masseinheit FROM Einheit_Tabelle ORDER BY rowid");
        lies("SELECT Groesse FROM Groesse_Tabelle ORDER BY rowid");
        lies("SELECT Farbe FROM Farben_Tabelle ORDER BY rowid");
        lies("SELECT Lieferbedingung FROM Lieferbed_Tabelle ORDER BY Nummer");
        lies("SELECT Versandart FROM Versandart_Tabelle ORDER BY Nummer");
        lies("SELECT Zahlungsbedingung FROM Zahlbed_Tabelle ORDER BY Zahlungsbedingung");
        lies("SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY Zahlungsweg");
        lies("SELECT Name, Vorname, GUID_IdentNr FROM Mitarbeiter_Tabelle ORDER BY Name, Vorname");
        lies("SELECT * FROM Ust_Tabelle ORDER BY rowid");
        lies("SELECT Anz_Tage4 FROM Mahntage_Tabelle LIMIT 1");
        lies("SELECT AktRechnNummer FROM Version_Tabelle LIMIT 1");
    }
    void zeileAnhaengen(int nummer)
    {
        static const char* const text =
            "INSERT INTO Bestell_Tabelle (Bezeichnung, Menge, Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, "
            "Gesamtpreis_Brutto, Positionsnummer, Typ) VALUES ('Montage', '1', '50,00', '19,00', '50,00', "
            "'59,5', ?, 'M')";
        sqlite3_stmt* s = nullptr;
        pruefe(sqlite3_prepare_v2(db_, text, -1, &s, nullptr), text);
        sqlite3_bind_int(s, 1, nummer);
        const int rc = sqlite3_step(s);
        pruefe(rc == SQLITE_DONE ? SQLITE_OK : rc, text);
        sqlite3_finalize(s);
    }

  private:
    void pruefe(int rc, const char* text) const
    {
        if (rc != SQLITE_OK)
            std::fprintf(stderr, "raw statement failed (%s): %s\n", sqlite3_errmsg(db_), text);
    }
    sqlite3* db_;
};

void manuellePosition(zv::BestellInp& e)
{
    zv::BestellInp::setTextOf(e.Text2(0), QStringLiteral("Montage"));
    zv::BestellInp::setTextOf(e.Text2(10), QStringLiteral("50"));
    zv::BestellInp::setTextOf(e.Text2(11), QStringLiteral("19"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::ui::ScriptedResponder antworten;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(pfad);
    zv::GlobalState& g = zv::G();
    g.AppPfad = ordner.path();
    g.FirmenDB = zv::db::Database::open(pfad);
    g.DB_Offen = true;
    g.Fakturierungsart = QStringLiteral("Netto");
    g.Format_Preis = QStringLiteral("#,##0.00");
    g.Homewaehrung = QStringLiteral("EUR");
    zv::db::Database& db = *g.FirmenDB;
    db.execute(
        QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K1', 'Muster')"));

    // The stored document of 1,000 positions.
    int naechste = 1;
    const auto position =
        std::get<zv::belege::Position>(zv::belege::erfasseManuellenArtikel({QStringLiteral("Montage"),
                                                                            {},
                                                                            QStringLiteral("1"),
                                                                            {},
                                                                            {},
                                                                            {},
                                                                            {},
                                                                            {},
                                                                            {},
                                                                            {},
                                                                            QStringLiteral("50"),
                                                                            QStringLiteral("19"),
                                                                            {}},
                                                                           zv::belege::Preismodus{}));
    {
        zv::db::Transaction t(db);
        for (int i = 0; i < Positionen; ++i)
            zv::belege::speicherePosition(db, position, zv::belege::Platzierung::Anhaengen, 0, naechste);
        t.commit();
    }
    zv::belege::Belegauftrag auftrag;
    auftrag.kundennummer = QStringLiteral("K1");
    zv::belege::Belegkopf kopf;
    kopf.rechnungsdatum = QStringLiteral("16.12.2026");
    kopf.nummer = Nummer;
    zv::belege::speichereBeleg(db, auftrag, kopf, QStringLiteral("EUR"));
    auftrag.nummer = Nummer;
    auftrag.bearbeiten = true;

    g.Beleg_Art = 2;
    g.Beleg_Nummer = Nummer;
    g.Beleg_Bearbeiten = true;
    g.Akt_Kundennummer = QStringLiteral("K1");
    Roh roh(db.handle());

    // Loading for edit: the stored positions into the work table, the header and the editor's load.
    // The editor is shown and painted, so its grid reads the rows it shows.
    Zeichnen zeichnen;
    const double laden = millis([&] {
        zv::belege::ladeZumBearbeiten(db, Nummer);
        zv::BestellInp e;
        e.show();
        zeichnen();
    });
    const double ladenRoh = millis([&] {
        roh.sql("BEGIN");
        roh.sql("DELETE FROM Bestell_Tabelle");
        roh.sql("INSERT INTO Bestell_Tabelle SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
                "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, "
                "Rabatt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Artikelgruppe, "
                "Untergruppe FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.lies("SELECT * FROM Rechnung_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.editorlisten();
        roh.summen();
        roh.raster();
        roh.sql("COMMIT");
    });
    std::printf("# load_for_edit: the extra-cost panel's preset grid is built and read when that panel is "
                "first shown; the lists' inline completers are made at their first focus or key\n");
    bericht("load_for_edit", laden, ladenRoh);
    zeichnen.bericht("load_for_edit");

    zv::belege::ladeZumBearbeiten(db, Nummer);
    zv::BestellInp editor;
    editor.show();
    editor.ManuellButton->click();
    QApplication::processEvents();
    // After the program's positions and inside the field's 16-bit range (a number beyond it is
    // refused, and a raw side whose insert fails writes nothing).
    int rohNummer = 2 * Positionen + 1;
    const double anhaengen = millis([&] {
        manuellePosition(editor);
        editor.SaveButtons[1]->click();
        zeichnen();
    });
    const double anhaengenRoh = millis([&] {
        roh.sql("BEGIN");
        roh.zeileAnhaengen(rohNummer++);
        roh.summen();
        roh.raster();
        roh.sql("COMMIT");
    });
    bericht("add_position", anhaengen, anhaengenRoh);
    zeichnen.bericht("add_position");

    const double einfuegen = millis([&] {
        editor.sevgrid1->setCurrentRecordRow(0);
        manuellePosition(editor);
        editor.InsertButtons[1]->click();
        zeichnen();
    });
    const double einfuegenRoh = millis([&] {
        roh.sql("BEGIN");
        roh.sql(
            "UPDATE Bestell_Tabelle SET Positionsnummer = Positionsnummer + 1 WHERE Positionsnummer >= 1");
        roh.zeileAnhaengen(1);
        roh.summen();
        roh.raster();
        roh.sql("COMMIT");
    });
    bericht("insert_at_top", einfuegen, einfuegenRoh);
    zeichnen.bericht("insert_at_top");

    const double speichern =
        millis([&] { zv::belege::speichereBeleg(db, auftrag, kopf, QStringLiteral("EUR")); });
    const double speichernRoh = millis([&] {
        roh.sql("BEGIN");
        roh.lies("SELECT * FROM Rechnung_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.sql("DELETE FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.sql("DELETE FROM Rechnung_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.lies("SELECT * FROM Kunden_Tabelle WHERE Kundennummer = 'K1'");
        roh.summen();
        roh.sql("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Kundennummer) VALUES (2, "
                "'400000', 'K1')");
        roh.sql(
            "INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
            "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, "
            "Rabatt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Rechnungsnummer, "
            "Artikelgruppe, Untergruppe) SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
            "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, "
            "Rabatt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, '400000', "
            "Artikelgruppe, Untergruppe FROM Bestell_Tabelle");
        roh.sql("COMMIT");
    });
    bericht("save_document", speichern, speichernRoh);
    return 0;
}
