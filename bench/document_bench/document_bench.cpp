// The document editor on a document of 1,000 positions as a firm writes them (descriptions of every
// length with umlauts, additions, quantities, prices and both VAT rates): loading it for edit,
// adding one more position (with totals and grid refresh) and inserting one at the top
// (renumbering), each against the same editor written in bare Qt doing the same writes and reads
// in one transaction with the same display (as many plain boxes, their lists filled, and a plain
// QTableView over a minimal model of the positions, drawn after the step); saving the document
// against raw SQLite doing the same writes. Prints "MS <case>", "RATIO <case> <program / bare Qt>"
// ("<program / raw>" for the save), "MS <case>_bare" and the raw work alone on "INFO <case>_raw".
// Goal: each step under 20 ms, each ratio at most 1.5. The editor is shown, so a step ends with its
// window drawn anew (the grid reading the rows it shows); "# <case> paint" tells how much of the
// program's time that drawing took.
#include "app/state/global_state.h"
#include "bare_window.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "documents/editor/BestellInp.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_abbrechen.h"
#include "documents/store/beleg_laden.h"
#include "documents/store/beleg_speichern.h"
#include "documents/store/positionen_buchen.h"
#include "documents/store/positions_erfassung.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::bericht;
using zv::bench::vergleich;

const int Positionen = zv::bench::groesse(1000, 100);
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
    // Every column of every row of a query read once; `jede` is given each row's first column.
    void lies(const char* text, const std::function<void(const QString&)>& jede = {})
    {
        sqlite3_stmt* s = nullptr;
        pruefe(sqlite3_prepare_v2(db_, text, -1, &s, nullptr), text);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                sqlite3_column_text(s, i);
            if (jede)
                jede(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                       sqlite3_column_bytes(s, 0)));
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
    // The grid's count and the ids of its first rows in order (a bare grid reads the rows it shows).
    std::pair<long, std::vector<sqlite3_int64>> rasterIds()
    {
        long n = 0;
        lies("SELECT count(*) FROM Bestell_Tabelle", [&n](const QString& wert) { n = wert.toLong(); });
        std::vector<sqlite3_int64> ids;
        lies("SELECT rowid FROM Bestell_Tabelle ORDER BY Positionsnummer LIMIT 128",
             [&ids](const QString& wert) { ids.push_back(wert.toLongLong()); });
        return {n, ids};
    }
    // What the editor reads besides the document when it opens: the captions of the article fields,
    // the lists of its boxes (each once), the VAT rates, the payment term and the counter. The
    // extra-cost presets are read only when their panel is first shown.
    // `liste(k, text)` is given each entry of the k-th list.
    void editorlisten(const std::function<void(int, const QString&)>& liste = {})
    {
        const char* const abfragen[] = {
            "SELECT Freifeld FROM Freifeld_Tabelle2 ORDER BY rowid LIMIT 7",
            "SELECT Masseinheit FROM Einheit_Tabelle ORDER BY rowid",
            "SELECT Groesse FROM Groesse_Tabelle ORDER BY rowid",
            "SELECT Farbe FROM Farben_Tabelle ORDER BY rowid",
            "SELECT Lieferbedingung FROM Lieferbed_Tabelle ORDER BY Nummer",
            "SELECT Versandart FROM Versandart_Tabelle ORDER BY Nummer",
            "SELECT Zahlungsbedingung FROM Zahlbed_Tabelle ORDER BY Zahlungsbedingung",
            "SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY Zahlungsweg",
            "SELECT Name, Vorname, GUID_IdentNr FROM Mitarbeiter_Tabelle ORDER BY Name, Vorname",
            "SELECT * FROM Ust_Tabelle ORDER BY rowid",
            "SELECT Anz_Tage4 FROM Mahntage_Tabelle LIMIT 1",
            "SELECT AktRechnNummer FROM Version_Tabelle LIMIT 1",
        };
        for (int k = 0; k < int(std::size(abfragen)); ++k) {
            lies(abfragen[k], liste ? std::function<void(const QString&)>(
                                          [&liste, k](const QString& text) { liste(k, text); })
                                    : std::function<void(const QString&)>());
        }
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

// The bare editor: as many plain boxes of each kind as the program's editor shows, its lists
// filled from the editor's lists, the totals in a label, and a plain table view over the positions
// (a minimal model; the rows read by id when drawn).
class BareEditor
{
  public:
    BareEditor(sqlite3* db, const zv::bench::BoxCounts& boxen, int spalten, QSize groesse)
        : zeilen_(db, "Bestell_Tabelle"), modell_(zeilen_, spalten)
    {
        auto* spalte = new QVBoxLayout(&fenster_);
        boxen_ = new zv::bench::BareWindow(zv::bench::boxesLike(boxen));
        spalte->addWidget(boxen_);
        summe_ = new QLabel;
        spalte->addWidget(summe_);
        auto* ansicht = new QTableView;
        ansicht->setModel(&modell_);
        spalte->addWidget(ansicht);
        fenster_.resize(groesse);
        listen_ = boxen_->findChildren<QComboBox*>();
    }
    void listenEintrag(int k, const QString& text)
    {
        if (!listen_.isEmpty())
            listen_[k % listen_.size()]->addItem(text);
    }
    // The totals of the positions' amounts, shown.
    void summen(Roh& roh)
    {
        static const QLocale deutsch(QLocale::German, QLocale::Germany);
        double netto = 0;
        roh.lies("SELECT Gesamtpreis_Netto, Gesamtpreis_Brutto FROM Bestell_Tabelle",
                 [&netto](const QString& wert) { netto += deutsch.toDouble(wert); });
        summe_->setText(deutsch.toString(netto, 'f', 2));
    }
    void raster(Roh& roh)
    {
        auto [anzahl, ids] = roh.rasterIds();
        zeilen_.vergiss();
        modell_.setze(anzahl, 0, std::move(ids));
    }
    // The entry boxes of a position written, as typed.
    void tippe(const QStringList& texte)
    {
        const QList<QLineEdit*> zeilen = boxen_->findChildren<QLineEdit*>();
        for (int i = 0; i < texte.size() && i < zeilen.size(); ++i)
            zeilen[i]->setText(texte[i]);
    }
    void zeige()
    {
        fenster_.show();
        QApplication::processEvents();
    }

  private:
    zv::bench::BareRows zeilen_;
    zv::bench::BareTableModel modell_;
    QWidget fenster_; // goes before the model its view shows
    zv::bench::BareWindow* boxen_ = nullptr;
    QLabel* summe_ = nullptr;
    QList<QComboBox*> listen_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::schritte({"load_for_edit", "add_position", "insert_at_top", "save_document"});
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

    // The stored document of 1,000 positions: descriptions from a word to the whole field, with and
    // without additions of one or two lines, quantities with and without decimals, prices from
    // cents to thousands, both VAT rates and some discounts.
    int naechste = 1;
    const char* const bezeichnungen[] = {"Montage",
                                         "Fußleiste Eiche geölt, 2,40 m",
                                         "Schrauben M8x40 verzinkt DIN 933 (100 Stück)",
                                         "Wärmedämmplatte 120 mm",
                                         "Anfahrt",
                                         "Küchenarbeitsplatte Buche massiv"};
    const char* const zusaetze[] = {"", "Lieferung frei Baustelle", "Maße vor Ort geprüft\nAufmaß vom 12.11.",
                                    ""};
    {
        zv::db::Transaction t(db);
        for (int i = 0; i < Positionen; ++i) {
            std::array<QString, 13> felder{};
            felder[0] = QString::fromUtf8(bezeichnungen[i % 6]);
            felder[1] = QString::fromUtf8(zusaetze[i % 4]);
            felder[2] = i % 5 == 0 ? QStringLiteral("2,5") : QString::number(1 + i % 12);
            felder[10] =
                QStringLiteral("%1,%2").arg((i * 37) % 2500).arg((i * 11) % 100, 2, 10, QLatin1Char('0'));
            felder[11] = i % 7 == 0 ? QStringLiteral("7") : QStringLiteral("19");
            felder[12] = i % 9 == 0 ? QStringLiteral("3") : QString();
            const auto erfasst = zv::belege::erfasseManuellenArtikel(felder, zv::belege::Preismodus{});
            if (!std::holds_alternative<zv::belege::Position>(erfasst)) {
                std::fprintf(stderr, "position %d refused\n", i);
                return 1;
            }
            zv::belege::speicherePosition(db, std::get<zv::belege::Position>(erfasst),
                                          zv::belege::Platzierung::Anhaengen, 0, naechste);
        }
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
    // The editor's boxes, grid columns and size, for the bare editor.
    zv::bench::BoxCounts editorBoxen;
    int spalten = 0;
    QSize groesse;
    {
        zv::belege::ladeZumBearbeiten(db, Nummer);
        zv::BestellInp e;
        e.show();
        QApplication::processEvents();
        editorBoxen = zv::bench::countBoxes(e);
        spalten = e.sevgrid1->gridModel().columnCount();
        groesse = e.size();
    }
    editorBoxen.print("program editor");
    const auto rohLaden = [&](BareEditor* bare) {
        roh.sql("BEGIN");
        roh.sql("DELETE FROM Bestell_Tabelle");
        roh.sql("INSERT INTO Bestell_Tabelle SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
                "Abmessungen, Grösse, Farbe, Freifeld1, Freifeld2, Freifeld3, Einzelpreis, MwSt_Prozent, "
                "Rabatt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Artikelgruppe, "
                "Untergruppe FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = '400000'");
        roh.lies("SELECT * FROM Rechnung_Tabelle WHERE Rechnungsnummer = '400000'");
        if (bare) {
            roh.editorlisten([bare](int k, const QString& text) { bare->listenEintrag(k, text); });
            bare->summen(roh);
            bare->raster(roh);
        } else {
            roh.editorlisten();
            roh.summen();
            roh.raster();
        }
        roh.sql("COMMIT");
    };
    const double ladenBare = millis([&] {
        BareEditor bare(db.handle(), editorBoxen, spalten, groesse);
        rohLaden(&bare);
        bare.zeige();
    });
    const double ladenRoh = millis([&] { rohLaden(nullptr); });
    std::printf("# load_for_edit: the extra-cost panel's preset grid is built and read when that panel is "
                "first shown; the lists' inline completers are made at their first focus or key\n");
    vergleich("load_for_edit", laden, ladenBare, ladenRoh);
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
    BareEditor bare(db.handle(), editorBoxen, spalten, groesse);
    bare.raster(roh);
    bare.zeige();
    const QStringList getippt{QStringLiteral("Montage"), QStringLiteral("50"), QStringLiteral("19")};
    const double anhaengenBare = millis([&] {
        bare.tippe(getippt);
        roh.sql("BEGIN");
        roh.zeileAnhaengen(rohNummer++);
        bare.summen(roh);
        bare.raster(roh);
        roh.sql("COMMIT");
        bare.tippe({QString(), QString(), QString()});
        bare.zeige();
    });
    vergleich("add_position", anhaengen, anhaengenBare, anhaengenRoh);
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
    const double einfuegenBare = millis([&] {
        bare.tippe(getippt);
        roh.sql("BEGIN");
        roh.sql(
            "UPDATE Bestell_Tabelle SET Positionsnummer = Positionsnummer + 1 WHERE Positionsnummer >= 1");
        roh.zeileAnhaengen(1);
        bare.summen(roh);
        bare.raster(roh);
        roh.sql("COMMIT");
        bare.tippe({QString(), QString(), QString()});
        bare.zeige();
    });
    vergleich("insert_at_top", einfuegen, einfuegenBare, einfuegenRoh);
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
