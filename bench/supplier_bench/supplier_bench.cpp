// The supplier window on 1,000,000 suppliers and 1,000,000 articles (supplier fields filled as a
// firm fills them: lengths, umlauts, empty delivery addresses, remarks of several lines): each step
// of the program against the same window written in bare Qt doing the same reads and writes on the
// same connection (as many plain boxes of each kind set; plain QTableViews over a minimal model for
// the overview). A key of the quick search is timed to the frame drawn after it on both sides, the
// bare boxes of the program's boxes' sizes. Prints "MS <case>", "RATIO <case> <program / bare Qt>", "MS
// <case>_bare" and the raw work alone on "INFO <case>_raw". The opening is graded cold (a new connection for
// each timed opening on every side); the opening again on the same connection, where the program counts
// nothing while the file is unchanged, is an INFO line. Goal: every step under 20 ms (the renumbering of a
// supplier that 1,000 articles name under 500 ms), every ratio at most 1.5. With 1,000,000 supplier orders of
// three positions each: the supplier-order overview opened (grid, first order with its positions) and one row
// moved.
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "bare_window.h"
#include "bench_bericht.h"
#include "kalte_oeffnung.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "overviews/View_LftBestellungen.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::bericht;
using zv::bench::vergleich;

// ZV_BENCH_LIEFERANTEN sets another number of suppliers and articles (for profiling).
const int Anzahl = qEnvironmentVariableIsSet("ZV_BENCH_LIEFERANTEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_LIEFERANTEN")
                       : 1'000'000;
constexpr int Laeufe = 3;
constexpr int Zeilenschritte =
    21; // a move of the overview costs a fraction of a millisecond: a steadier median
constexpr int Artikel_Je_Lieferant = 1000;
const char* const Namen[] = {"Adler", "Becker", "Müller", "Schmidt", "Wolf", "Zander", "Ölmann", "Krause"};
const char* const Orte[] = {"Bonn", "Köln", "Kassel", "Aachen", "Dresden", "Zwickau"};

double millis(const std::function<void(int lauf)>& schritt, int laeufe = Laeufe)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(i);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

using zv::bench::ausfuehren;
using zv::bench::vorbereiten;

// Every row read whole, as a window showing it reads it.
void zeileLesen(sqlite3_stmt* stmt, sqlite3_int64 id)
{
    sqlite3_bind_int64(stmt, 1, id);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            sqlite3_column_text(stmt, i);
        }
    }
    sqlite3_reset(stmt);
}

// Suppliers "L<n>" with all 31 fields filled; articles "A<n>" naming supplier n / 1000 first and
// (n + 1) / 1000 second, so that supplier "L7" is named by 1,000 articles in either field.
void schreibeDaten(sqlite3* db, int anzahl)
{
    ausfuehren(db, "BEGIN");
    std::string sql = "INSERT INTO Lieferanten_Tabelle VALUES (?";
    for (int i = 1; i < 31; ++i) {
        sql += ",?";
    }
    sqlite3_stmt* lieferant = vorbereiten(db, (sql + ",0,0,0)").c_str());
    for (int n = 0; n < anzahl; ++n) {
        const std::string nummer = "L" + std::to_string(n);
        const std::string name = std::string(Namen[n % 8]) + " " + std::to_string(n % 9973);
        const std::string ort = Orte[(n / 8) % 6];
        static const char* const strassen[] = {"Hauptstraße",     "Am Mühlbach", "Königsallee",
                                               "Industriestraße", "Gartenweg",   "Über der Aue"};
        static const char* const zusaetze[] = {"", "GmbH & Co. KG", "Niederlassung Süd", "", "e. K."};
        static const char* const bemerkungen[] = {
            "", "Liefert nur montags", "",
            "Mindestbestellwert 250 EUR.\nSkonto 2 % bei Zahlung binnen 10 Tagen.\nAnsprechpartner "
            "im Lager: Herr Özdemir"};
        std::vector<std::string> felder(31);
        felder[0] = nummer;
        felder[1] = "K-" + std::to_string(n % 9973);
        felder[2] = name;
        felder[3] = n % 3 == 0 ? "" : "Jürgen";
        felder[4] = zusaetze[n % 5];
        felder[5] = std::string(strassen[n % 6]) + " " + std::to_string(1 + n % 180);
        felder[6] = n % 11 == 0 ? "A" : "D";
        felder[7] = std::to_string(10000 + (n * 37) % 89999);
        felder[8] = ort;
        felder[9] = "0" + std::to_string(221 + n % 700) + " " + std::to_string(100000 + n % 899999);
        felder[10] = n % 2 == 0 ? "" : felder[9] + "9";
        if (n % 10 == 0) { // a delivery address of its own
            felder[11] = name;
            felder[14] = std::string(strassen[(n + 1) % 6]) + " 7";
            felder[15] = "D";
            felder[16] = "50667";
            felder[17] = ort;
        }
        felder[20] = "info" + std::to_string(n) + "@beispiel.de";
        felder[21] = n % 4 == 0 ? "" : "www.lieferant-" + std::to_string(n % 5000) + ".de";
        felder[22] = n % 2 == 0 ? "Frau Schäfer" : "Herr Weiß";
        felder[23] = n % 2 == 0 ? "Frau" : "Herr";
        felder[24] = name;
        felder[25] = "DE02120300000000202051";
        felder[26] = "BYLADEM1001";
        felder[27] = n % 3 == 0 ? "Sparkasse KölnBonn" : "Volksbank Mittelhessen eG";
        felder[28] = n % 4 == 0 ? "Lastschrift" : "Überweisung";
        felder[29] = "EUR";
        felder[30] = bemerkungen[n % 4];
        for (int i = 0; i < 31; ++i) {
            sqlite3_bind_text(lieferant, i + 1, felder[std::size_t(i)].c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(lieferant);
        sqlite3_reset(lieferant);
    }
    sqlite3_finalize(lieferant);
    sqlite3_stmt* artikel = vorbereiten(
        db, "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Lieferanten_Nr1, Lieferanten_Nr2) "
            "VALUES (?, ?, ?, ?)");
    for (int n = 0; n < anzahl; ++n) {
        const std::string nummer = "A" + std::to_string(n);
        const std::string erster = "L" + std::to_string(n / Artikel_Je_Lieferant);
        const std::string zweiter = "L" + std::to_string((n + 500) / Artikel_Je_Lieferant);
        sqlite3_bind_text(artikel, 1, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(artikel, 2, "Artikel", -1, SQLITE_STATIC);
        sqlite3_bind_text(artikel, 3, erster.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(artikel, 4, zweiter.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(artikel);
        sqlite3_reset(artikel);
    }
    sqlite3_finalize(artikel);
    ausfuehren(db, "COMMIT");
}

// Supplier orders "B<n>" of supplier "L<n>" with three positions each, dates over two years.
void schreibeBestellungen(sqlite3* db, int anzahl)
{
    ausfuehren(db, "BEGIN");
    sqlite3_stmt* kopf = vorbereiten(
        db,
        "INSERT INTO Bestellungen_Lieferanten_Tabelle (Bestelldatum, Laufende_Bestellnummer, "
        "Lft_Kundennummer, "
        "Anschrift1, Anschrift3, Anschrift4, SummeNetto, SummeBrutto, Währung) VALUES (date('2023-01-01', "
        "'+' || "
        "(?1 % 730) || ' days') || ' 00:00:00', 'B' || ?1, 'L' || ?1, 'Lieferant ' || ?1, 'Hauptstraße 1', "
        "'D- 53111 Bonn', '300,00', '357,00', 'EUR')");
    sqlite3_stmt* position = vorbereiten(
        db,
        "INSERT INTO Lft_Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
        "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Rechnungsnummer) VALUES ('LS-' || ?2, "
        "'Teil ' || ?2, '1', '100,00', '100,00', '119,00', ?2, 'S', 'B' || ?1)");
    for (int n = 0; n < anzahl; ++n) {
        sqlite3_bind_int(kopf, 1, n);
        sqlite3_step(kopf);
        sqlite3_reset(kopf);
        for (int pos = 1; pos <= 3; ++pos) {
            sqlite3_bind_int(position, 1, n);
            sqlite3_bind_int(position, 2, pos);
            sqlite3_step(position);
            sqlite3_reset(position);
        }
    }
    sqlite3_finalize(kopf);
    sqlite3_finalize(position);
    ausfuehren(db, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_first_supplier", "open_window_whole", "overview_open"});
    zv::bench::schritte(
        {"quick_search_keystroke", "search_start_first_find", "search_mode_next", "overview_move"});
    zv::bench::schritte({{"renumber_supplier_1000_articles", 500}});
    zv::ui::ScriptedResponder boxes; // no box may block the run
    zv::ui::ModalResponder dialoge;
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::fuelleFesteListen(zv::G());
    zv::G().AppPfad = ordner.path();
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::db::Database& db = zv::G().FirmenDB.value();
    sqlite3* roh = db.handle();
    QElapsedTimer uhr;
    uhr.start();
    schreibeDaten(roh, Anzahl);
    std::printf("# %d suppliers and %d articles written in %.1f s; the machine is shared, times vary\n",
                Anzahl, Anzahl, double(uhr.elapsed()) / 1000.0);
    const QString datei = ordner.filePath("Firma.mdb");
    const char* const zeileSql = "SELECT * FROM Lieferanten_Tabelle WHERE rowid = ?";
    const char* const anzahlSql = "SELECT count(*) FROM Lieferanten_Tabelle";
    const char* const ersteSql =
        "SELECT rowid FROM Lieferanten_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 128";
    sqlite3_stmt* zeile = vorbereiten(roh, zeileSql);
    sqlite3_stmt* anzahl = vorbereiten(roh, anzahlSql);
    sqlite3_stmt* erste = vorbereiten(roh, ersteSql);

    // The opening: the suppliers counted, the first window of ids read and the first supplier
    // shown. The raw side reads the same, the bare side besides writes the bare window's boxes.
    const auto liesRoh = [](sqlite3_stmt* anzahl, sqlite3_stmt* erste, sqlite3_stmt* zeile) {
        sqlite3_step(anzahl);
        sqlite3_reset(anzahl);
        sqlite3_int64 id = 0;
        while (sqlite3_step(erste) == SQLITE_ROW) {
            if (id == 0) {
                id = sqlite3_column_int64(erste, 0);
            }
        }
        sqlite3_reset(erste);
        zeileLesen(zeile, id);
    };
    zv::LieferantInp inp;
    // The bare window: as many plain boxes of each kind as the supplier window, the supplier's
    // fields written into them in the order of the table.
    const zv::bench::BoxCounts programmBoxen = zv::bench::countBoxes(inp);
    zv::bench::BareWindow bare(zv::bench::boxesLike(programmBoxen));
    bare.resize(inp.size());
    programmBoxen.print("program window");
    zv::bench::BareRows bareZeilen(roh, "Lieferanten_Tabelle");
    const auto zeigeBare = [&bare](zv::bench::BareRows& zeilen, sqlite3_stmt* anzahl, sqlite3_stmt* erste) {
        zeilen.vergiss();
        bare.leere();
        sqlite3_step(anzahl);
        sqlite3_reset(anzahl);
        std::vector<sqlite3_int64> ids;
        while (sqlite3_step(erste) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(erste, 0));
        }
        sqlite3_reset(erste);
        bare.zeige(zeilen.row(ids, 0));
    };
    // Graded: the first opening on a connection of its own on every side (the program's connection
    // keeps the count of a record set while the file is unchanged; a new one counts again), each
    // side compiling its statements inside the clock.
    const double oeffnen = zv::bench::kaltGemessenProgramm(datei, Laeufe, [&] { inp.oeffneLieferanten(); });
    inp.oeffneLieferanten(); // on the bench's connection again
    const double oeffnenBare = zv::bench::kaltGemessen(datei, Laeufe, [&](sqlite3* neu) {
        zv::bench::BareRows zeilen(neu, "Lieferanten_Tabelle");
        sqlite3_stmt* a = vorbereiten(neu, anzahlSql);
        sqlite3_stmt* e = vorbereiten(neu, ersteSql);
        zeigeBare(zeilen, a, e);
        sqlite3_finalize(a);
        sqlite3_finalize(e);
    });
    bare.schreibe();
    const double oeffnenRoh = zv::bench::kaltGemessen(datei, Laeufe, [&](sqlite3* neu) {
        sqlite3_stmt* a = vorbereiten(neu, anzahlSql);
        sqlite3_stmt* e = vorbereiten(neu, ersteSql);
        sqlite3_stmt* z = vorbereiten(neu, zeileSql);
        liesRoh(a, e, z);
        sqlite3_finalize(a);
        sqlite3_finalize(e);
        sqlite3_finalize(z);
    });
    vergleich("open_first_supplier", oeffnen, oeffnenBare, oeffnenRoh);
    // Not graded: the opening again on the same connection, the program with the count it kept,
    // the bare and raw sides with their statements compiled before and counting again.
    const double warm = millis([&](int) { inp.oeffneLieferanten(); });
    const double warmBare = millis([&](int) { zeigeBare(bareZeilen, anzahl, erste); });
    bare.schreibe();
    const double warmRoh = millis([&](int) { liesRoh(anzahl, erste, zeile); });
    std::printf("INFO open_first_supplier_warm %.2f ms, bare %.2f ms, raw %.2f ms (the program with its "
                "kept count)\n",
                warm, warmBare, warmRoh);
    // The whole window besides: lists, layout, the record set and the first supplier.
    const double fenster = millis([&](int) { zv::LieferantInp ganz; }, 5);
    std::printf("MS open_window_whole %.2f\n", fenster);

    // One keystroke of the quick search in Name_Firma, the prefixes far apart in the order. Each key
    // ends with the window drawn with the supplier found, on both sides: the program shows the row
    // while it holds the hourglass (one pass of the event pump), the bare window when it next waits
    // for events; boxes written then ask to be drawn in the pass after, so two passes end with the
    // window drawn on both sides.
    const auto gezeichnet = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    const char* const anfaenge[] = {"Wo", "Mü"};
    inp.Text3()->setText("Ad");
    inp.show();
    gezeichnet();
    const double schnell = millis(
        [&](int lauf) {
            inp.Text3()->setText(QString::fromUtf8(anfaenge[lauf % 2]));
            gezeichnet();
        },
        21);
    inp.hide();
    sqlite3_stmt* erster = vorbereiten(
        roh,
        "SELECT rowid FROM Lieferanten_Tabelle WHERE Name_Firma >= ?1 AND Name_Firma < ?1 || char(1114111)"
        " ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1");
    const double schnellRoh = millis([&](int lauf) {
        sqlite3_bind_text(erster, 1, anfaenge[lauf % 2], -1, SQLITE_STATIC);
        sqlite3_step(erster);
        const sqlite3_int64 id = sqlite3_column_int64(erster, 0);
        sqlite3_reset(erster);
        zeileLesen(zeile, id);
    });
    // The bare window's quick search: a key finds the first supplier from the text on, reads its row
    // (a row found by a key is one not read before) and shows it; its boxes as large as the program's
    // boxes are on the screen (a box is drawn at its size).
    QLineEdit bareSuche;
    QObject::connect(&bareSuche, &QLineEdit::textChanged, [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(erster, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(erster) == SQLITE_ROW) {
            const std::vector<sqlite3_int64> id{sqlite3_column_int64(erster, 0)};
            sqlite3_reset(erster);
            bareZeilen.vergiss();
            bare.zeige(bareZeilen.row(id, 0));
        }
        sqlite3_reset(erster);
    });
    double schnellBare = 0;
    {
        const QSize bareGroesse = bare.size();
        const zv::bench::SameBoxes gleichGross(bare, inp);
        bare.resize(inp.size());
        bare.show();
        gezeichnet();
        schnellBare = millis(
            [&](int lauf) {
                bareSuche.setText(QString::fromUtf8(anfaenge[lauf % 2]));
                gezeichnet();
            },
            21);
        bare.hide();
        bare.resize(bareGroesse);
    }
    vergleich("quick_search_keystroke", schnell, schnellBare, schnellRoh);
    sqlite3_finalize(erster);

    // Next in search mode ([Ort] = 'Bonn'), the search started through the search dialog.
    inp.FirstDaten();
    dialoge.next([](QDialog& dialog) {
        zv::G().Such_Abbruch = false;
        zv::G().Such_Feldname = {QStringLiteral("Ort"), QString()};
        zv::G().Such_Operator = {QStringLiteral("="), QString()};
        zv::G().Such_Wert = {QStringLiteral("Bonn"), QString()};
        zv::G().Such_Verknuepfung = QStringLiteral("and");
        dialog.accept();
    });
    {
        QElapsedTimer beginn;
        beginn.start();
        inp.SeekDaten();
        std::printf("MS search_start_first_find %.2f\n", double(beginn.nsecsElapsed()) / 1e6);
    }
    inp.NextDaten();
    const double suche = millis([&](int) { inp.NextDaten(); });
    sqlite3_stmt* naechster = vorbereiten(
        roh,
        "SELECT rowid FROM Lieferanten_Tabelle WHERE (Name_Firma, Vorname, Ort, Strasse, rowid) > "
        "(?1, ?2, ?3, ?4, ?5) AND +Ort = 'Bonn' ORDER BY Name_Firma, Vorname, Ort, Strasse, rowid LIMIT 1");
    sqlite3_stmt* werte =
        vorbereiten(roh, "SELECT Name_Firma, Vorname, Ort, Strasse FROM Lieferanten_Tabelle WHERE rowid = ?");
    // The next hit after `stand`.
    const auto naechsterTreffer = [&](sqlite3_int64& stand) {
        sqlite3_bind_int64(werte, 1, stand);
        sqlite3_step(werte);
        for (int i = 0; i < 4; ++i) {
            sqlite3_bind_value(naechster, i + 1, sqlite3_column_value(werte, i));
        }
        sqlite3_bind_int64(naechster, 5, stand);
        if (sqlite3_step(naechster) == SQLITE_ROW) {
            stand = sqlite3_column_int64(naechster, 0);
        }
        sqlite3_reset(naechster);
        sqlite3_reset(werte);
    };
    sqlite3_int64 stand = 1000;
    const double sucheRoh = millis([&](int) {
        naechsterTreffer(stand);
        zeileLesen(zeile, stand);
    });
    sqlite3_int64 bareStand = Anzahl / 2;
    const double sucheBare = millis([&](int) {
        naechsterTreffer(bareStand);
        bare.zeige(bareZeilen.row({bareStand}, 0));
    });
    vergleich("search_mode_next", suche, sucheBare, sucheRoh);
    sqlite3_finalize(naechster);
    sqlite3_finalize(werte);
    inp.sucheBeenden();

    // Renumbering supplier L7, named by 1,000 articles in each supplier field, back and forth.
    inp.Lieferanten_Recordset()->FindFirst(QStringLiteral("[Lieferantennummer] = 'L7'"));
    inp.ShowCurrent_Kunden_Record();
    const char* const nummern[] = {"L7", "N7"};
    int jetzt = 0;
    const double umnummern = millis([&](int) {
        inp.EditDaten();
        qobject_cast<QLineEdit*>(inp.Text1(0))->setText(QString::fromLatin1(nummern[1 - jetzt]));
        inp.SaveDaten();
        jetzt = 1 - jetzt;
    });
    if (zv::G().Edit_Modus || inp.boxText(0) != QString::fromLatin1(nummern[jetzt])) {
        std::fprintf(stderr, "renumbering did not end as expected\n");
        return 1;
    }
    sqlite3_stmt* lieferantNeu = vorbereiten(roh, "UPDATE Lieferanten_Tabelle SET Lieferantennummer = ?1 "
                                                  "WHERE Lieferantennummer = ?2");
    sqlite3_stmt* nr1 =
        vorbereiten(roh, "UPDATE Artikel_Tabelle SET Lieferanten_Nr1 = ?1 WHERE Lieferanten_Nr1 = ?2");
    sqlite3_stmt* nr2 =
        vorbereiten(roh, "UPDATE Artikel_Tabelle SET Lieferanten_Nr2 = ?1 WHERE Lieferanten_Nr2 = ?2");
    const auto umnummernRohSchritt = [&] {
        ausfuehren(roh, "BEGIN");
        for (sqlite3_stmt* stmt : {lieferantNeu, nr1, nr2}) {
            sqlite3_bind_text(stmt, 1, nummern[1 - jetzt], -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, nummern[jetzt], -1, SQLITE_STATIC);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        ausfuehren(roh, "COMMIT");
        jetzt = 1 - jetzt;
    };
    const double umnummernRoh = millis([&](int) { umnummernRohSchritt(); });
    // Bare: the number typed into the box, the same writes, the supplier read again and shown.
    sqlite3_stmt* lieferantId =
        vorbereiten(roh, "SELECT rowid FROM Lieferanten_Tabelle WHERE Lieferantennummer = ?1");
    auto* nummernBox = qobject_cast<QLineEdit*>(bare.box(0));
    const double umnummernBare = millis([&](int) {
        nummernBox->setText(QString::fromLatin1(nummern[1 - jetzt]));
        umnummernRohSchritt();
        sqlite3_bind_text(lieferantId, 1, nummern[jetzt], -1, SQLITE_STATIC);
        sqlite3_step(lieferantId);
        const std::vector<sqlite3_int64> id{sqlite3_column_int64(lieferantId, 0)};
        sqlite3_reset(lieferantId);
        bareZeilen.vergiss();
        bare.zeige(bareZeilen.row(id, 0));
    });
    sqlite3_finalize(lieferantId);
    vergleich("renumber_supplier_1000_articles", umnummern, umnummernBare, umnummernRoh);
    for (sqlite3_stmt* stmt : {lieferantNeu, nr1, nr2, zeile, anzahl, erste}) {
        sqlite3_finalize(stmt);
    }

    uhr.restart();
    schreibeBestellungen(roh, Anzahl);
    std::printf("# %d supplier orders written in %.1f s\n", Anzahl, double(uhr.elapsed()) / 1000.0);
    sqlite3_stmt* bestellungen = vorbereiten(roh, "SELECT count(*) FROM Bestellungen_Lieferanten_Tabelle");
    sqlite3_stmt* ersteBestellungen = vorbereiten(roh, "SELECT * FROM Bestellungen_Lieferanten_Tabelle ORDER "
                                                       "BY Bestelldatum, Laufende_Bestellnummer LIMIT 128");
    sqlite3_stmt* positionen = vorbereiten(
        roh,
        "INSERT INTO Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, Gesamtpreis_Netto, "
        "Gesamtpreis_Brutto, Positionsnummer, Typ) SELECT Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
        "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ FROM Lft_Gesamt_Bestell_Tabelle WHERE "
        "Rechnungsnummer = ? ORDER BY rowid");
    const auto positionenRoh = [&](const char* nummer) {
        ausfuehren(roh, "BEGIN");
        ausfuehren(roh, "DELETE FROM Bestell_Tabelle");
        sqlite3_bind_text(positionen, 1, nummer, -1, SQLITE_STATIC);
        sqlite3_step(positionen);
        sqlite3_reset(positionen);
        ausfuehren(roh, "COMMIT");
    };
    const double uebersicht = millis([&](int) { zv::View_LftBestellungen fenster; });
    const double uebersichtRoh = millis([&](int) {
        sqlite3_step(bestellungen);
        sqlite3_reset(bestellungen);
        while (sqlite3_step(ersteBestellungen) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(ersteBestellungen); ++i) {
                sqlite3_column_text(ersteBestellungen, i);
            }
        }
        sqlite3_reset(ersteBestellungen);
        positionenRoh("B0");
    });
    zv::View_LftBestellungen ueberblick;
    const int bestellSpalten = ueberblick.sevgrid1->gridModel().columnCount();
    // Bare: the orders in a plain table view (count, first window of ids, rows read when drawn) and
    // the positions of the current order in a second one.
    zv::bench::BareRows bareBestellungen(roh, "Bestellungen_Lieferanten_Tabelle");
    zv::bench::BareRows barePositionen(roh, "Bestell_Tabelle");
    sqlite3_stmt* bestellIds = vorbereiten(roh, "SELECT rowid FROM Bestellungen_Lieferanten_Tabelle ORDER "
                                                "BY Bestelldatum, Laufende_Bestellnummer LIMIT 128");
    sqlite3_stmt* positionsIds =
        vorbereiten(roh, "SELECT rowid FROM Bestell_Tabelle ORDER BY Positionsnummer LIMIT 128");
    struct BareUebersicht {
        BareUebersicht(zv::bench::BareRows& bestellungen, zv::bench::BareRows& positionen, int spalten)
            : kopf(bestellungen, spalten), zeilen(positionen, 8)
        {
            auto* spalte = new QVBoxLayout(&fenster);
            auto* oben = new QTableView;
            oben->setModel(&kopf);
            oben->setSelectionBehavior(QAbstractItemView::SelectRows); // as the program's grid
            auto* unten = new QTableView;
            unten->setModel(&zeilen);
            spalte->addWidget(oben);
            spalte->addWidget(unten);
        }
        zv::bench::BareTableModel kopf;
        zv::bench::BareTableModel zeilen;
        QWidget fenster; // goes before the models its views show
        QTableView* bestellAnsicht() const { return fenster.findChildren<QTableView*>().front(); }
    };
    const auto barePositionenZeigen = [&](BareUebersicht& fenster, const char* nummer) {
        positionenRoh(nummer);
        std::vector<sqlite3_int64> ids;
        while (sqlite3_step(positionsIds) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(positionsIds, 0));
        }
        sqlite3_reset(positionsIds);
        barePositionen.vergiss();
        fenster.zeilen.setze(long(ids.size()), 0, std::move(ids));
    };
    const double uebersichtBare = millis([&](int) {
        BareUebersicht fenster(bareBestellungen, barePositionen, bestellSpalten);
        sqlite3_step(bestellungen);
        const long n = long(sqlite3_column_int64(bestellungen, 0));
        sqlite3_reset(bestellungen);
        std::vector<sqlite3_int64> ids;
        while (sqlite3_step(bestellIds) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(bestellIds, 0));
        }
        sqlite3_reset(bestellIds);
        bareBestellungen.vergiss();
        fenster.kopf.setze(n, 0, std::move(ids));
        barePositionenZeigen(fenster, "B0");
    });
    vergleich("overview_open", uebersicht, uebersichtBare, uebersichtRoh);
    // A move to the next row: the program's grid selects it and the positions of its order are
    // copied into the work table (its preview follows later, outside the clock); the bare window
    // selects the row in its view and copies the same, showing no positions either. The rows of
    // the first window are in hand on every side (the grid read them at its opening); each side
    // moves over rows of its own, so that every move copies the positions of an order not read
    // before, as a user's moves do.
    int reihe = 0;
    const double bewegen =
        millis([&](int) { ueberblick.sevgrid1->setCurrentRecordRow(++reihe); }, Zeilenschritte);
    BareUebersicht bareFenster(bareBestellungen, barePositionen, bestellSpalten);
    std::vector<sqlite3_int64> fensterIds;
    while (sqlite3_step(bestellIds) == SQLITE_ROW) {
        fensterIds.push_back(sqlite3_column_int64(bestellIds, 0));
    }
    sqlite3_reset(bestellIds);
    int nummernSpalte = -1; // Laufende_Bestellnummer in a bare row (the row id first)
    {
        sqlite3_stmt* spalten =
            vorbereiten(roh, "SELECT rowid, * FROM Bestellungen_Lieferanten_Tabelle LIMIT 0");
        for (int i = 0; i < sqlite3_column_count(spalten); ++i) {
            if (std::string(sqlite3_column_name(spalten, i)) == "Laufende_Bestellnummer") {
                nummernSpalte = i;
            }
        }
        sqlite3_finalize(spalten);
    }
    const auto nummerDerZeile = [&](int zeile) {
        return bareBestellungen.row(fensterIds, std::size_t(zeile))
            .at(std::size_t(nummernSpalte))
            .toString()
            .toStdString();
    };
    // The raw and the bare side's rows after the program's, their numbers in hand before the clock.
    int rohReihe = Zeilenschritte + 1;
    int bareReihe = 2 * (Zeilenschritte + 1);
    bareBestellungen.vergiss();
    for (int zeile = rohReihe; zeile <= bareReihe + Zeilenschritte; ++zeile) {
        nummerDerZeile(zeile);
    }
    const double bewegenRoh =
        millis([&](int) { positionenRoh(nummerDerZeile(++rohReihe).c_str()); }, Zeilenschritte);
    {
        sqlite3_step(bestellungen);
        const long n = long(sqlite3_column_int64(bestellungen, 0));
        sqlite3_reset(bestellungen);
        bareFenster.kopf.setze(n, 0, fensterIds);
    }
    const double bewegenBare = millis(
        [&](int) {
            bareFenster.bestellAnsicht()->setCurrentIndex(bareFenster.kopf.index(++bareReihe, 0));
            positionenRoh(nummerDerZeile(bareReihe).c_str());
        },
        Zeilenschritte);
    vergleich("overview_move", bewegen, bewegenBare, bewegenRoh);
    sqlite3_finalize(bestellIds);
    sqlite3_finalize(positionsIds);
    sqlite3_finalize(bestellungen);
    sqlite3_finalize(ersteBestellungen);
    sqlite3_finalize(positionen);
    return 0;
}
