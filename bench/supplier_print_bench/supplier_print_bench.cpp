// Supplier-order printing: a supplier order of 1,000 positions printed to PDF through the default
// layout by the program's print run (report data read from the firm database, the shared list run,
// the engine) against raw SQLite reading the same firm, order and positions (the supplier's article
// number of each looked up alike) and QPdfWriter drawing the same pages (letterhead, address and
// information block, captions, every position's eight texts in the layout's fonts, carry-over
// lines, totals by VAT rate, closing texts, page numbers; bench/support/roh_beleg.h); and one row
// moved in the supplier-order overview (the order's positions loaded; the preview follows after the
// move). Prints "RATIO order_pdf_1000 <program / raw>" (goal at most 1.5) and
// "MS overview_move <milliseconds>" (goal under 100 ms).
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "documents/store/arbeitstabelle.h"
#include "overviews/View_LftBestellungen.h"
#include "platform/report/font_map.h"
#include "platform/report/ui/job.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "printing/beleg_berichtsdaten.h"
#include "printing/listendruck.h"
#include "roh_beleg.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"
#include "seiten_behalten.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

// Order B-1 gets this many positions in schreibeDaten. It is the order both print paths read, so
// this number sets the length of the timed documents.
const int Positionen = zv::bench::groesse(1000, 100);
const int Bestellungen = zv::bench::groesse(2000, 20);
constexpr int PositionenJeBestellung = 25;

// Runs the step `laeufe` times and returns the median in milliseconds, so a single slow run, such
// as a cold first one, does not shift the result. After sorting, index size / 2 is the middle: 1
// for three runs, 3 for seven; an even count takes the upper of the two middle values. `laeufe`
// must be at least 1, as the index needs an element.
double millis(const std::function<void()>& schritt, int laeufe)
{
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// Formats cents as an amount with a decimal comma and no thousands separator, padding the
// remainder to two digits: 5807 becomes "58,07". Expects a non-negative amount, because / and %
// would both carry the sign.
QString cents(qint64 c)
{
    return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QChar('0'));
}
// Deterministic price in cents, from 990 to 25989: position 1 gives 990 + 4817 = 5807, position 6
// gives 990 + 28902 % 25000 = 4892. As 4817 and 25000 share no factor, prices repeat only after
// 25000 positions.
qint64 netto(int pos)
{
    return 990 + (qint64(pos) * 4817) % 25000;
}
QString artikelnummer(int pos)
{
    return QStringLiteral("LS-%1").arg(pos, 5, 10, QChar('0'));
}
QString bezeichnung(int pos)
{
    return QStringLiteral("Bauteil %1").arg(pos, 4, 10, QChar('0'));
}

void ausfuehren(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The order "B-1" with its positions in the work table, and `bestellungen` stored orders with theirs.
void schreibeDaten(zv::db::Database& db, int bestellungen)
{
    zv::belege::richteArbeitstabelleEin(db);
    sqlite3* roh = db.handle();
    // One transaction around all inserts; otherwise SQLite would commit every row on its own,
    // which makes filling the tables far slower.
    ausfuehren(roh, "BEGIN");
    ausfuehren(roh,
               "INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) VALUES ('Zorbel Werkzeuge "
               "GmbH', 'Industriestraße 12', '70565', 'Stuttgart')");
    // ?1 feeds both the date and the order number: b = 1 gives 'B-1' dated 2024-01-02, and b = 365
    // falls back to 2024-01-01. The totals are fixed texts and are not the sum of the positions.
    sqlite3_stmt* kopf = nullptr;
    sqlite3_prepare_v2(
        roh,
        "INSERT INTO Bestellungen_Lieferanten_Tabelle (Bestelldatum, Laufende_Bestellnummer, "
        "Lft_Kundennummer, Name_Firma, Anschrift1, Anschrift3, Anschrift4, SummeNetto, SummeBrutto, "
        "Währung, Lieferbedingung, Zahlungsbedingung) VALUES (date('2024-01-01', '+' || (?1 % 365) "
        "|| ' days') || ' 00:00:00', 'B-' || ?1, 'L1', 'Stahlhandel Nord GmbH', 'Stahlhandel Nord "
        "GmbH', 'Hafenstraße 4', 'D- 20457 Hamburg', '12.345,67', '14.691,35', 'EUR', 'frei Haus', "
        "'30 Tage netto')",
        -1, &kopf, nullptr);
    // ?3 is used for the unit price and for both stored totals; with a quantity of 1,00 the net
    // total equals the unit price. ?5 ties the position to its order through the same 'B-' number
    // that the header statement builds.
    sqlite3_stmt* position = nullptr;
    sqlite3_prepare_v2(
        roh,
        "INSERT INTO Lft_Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Maßeinheit, "
        "Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, "
        "Rechnungsnummer) VALUES (?1, ?2, '1,00', 'Stk', ?3, '19,00', ?3, ?3, ?4, 'S', 'B-' || ?5)",
        -1, &position, nullptr);
    for (int b = 1; b <= bestellungen; ++b) {
        sqlite3_bind_int(kopf, 1, b);
        sqlite3_step(kopf);
        sqlite3_reset(kopf);
        // Only the first order is large. With 1000 positions and 2000 orders this makes 1000 +
        // 1999 * 25 = 50975 rows.
        const int anzahl = b == 1 ? Positionen : PositionenJeBestellung;
        for (int pos = 1; pos <= anzahl; ++pos) {
            const QByteArray nr = artikelnummer(pos).toUtf8(), text = bezeichnung(pos).toUtf8(),
                             betrag = cents(netto(pos)).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, so the byte arrays may end with this
            // pass of the loop.
            sqlite3_bind_text(position, 1, nr.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(position, 2, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(position, 3, betrag.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(position, 4, pos);
            sqlite3_bind_int(position, 5, b);
            sqlite3_step(position);
            // A stepped statement must be reset before it takes new bindings. Reset keeps the old
            // values, but each pass overwrites all five.
            sqlite3_reset(position);
        }
    }
    sqlite3_finalize(kopf);
    sqlite3_finalize(position);
    ausfuehren(roh, "COMMIT");
    // Comes last because it loads the stored positions of B-1, which have to be in the tables by
    // then.
    zv::belege::ladeGespeichertePositionen(db, QStringLiteral("B-1"),
                                           zv::belege::Positionsablage::Lieferantenbestellungen);
}

// The program's print of the order: report data, the shared list run, the engine, into a PDF file.
void programmdruck(zv::db::Database& db, const QString& layout, const QString& pdf)
{
    zv::report::Job job;
    job.setAllowedTargets({QStringLiteral("PDF")});
    // The target is handed over in two parts, file name and directory; the directory gets its
    // closing slash in the next call.
    job.setExportParameter(QStringLiteral("PDF"), QStringLiteral("Export.File"), QFileInfo(pdf).fileName());
    job.setExportParameter(QStringLiteral("PDF"), QStringLiteral("Export.Path"),
                           QFileInfo(pdf).absolutePath() + "/");
    const zv::druck::BelegBerichtsdaten daten(db, QStringLiteral("B-1"), {QStringLiteral("Netto"), {}, {}},
                                              zv::druck::lieferantenbestellung());
    daten.definiereVorDemStart(job);
    const std::optional<QString> ziel = zv::druck::druckeListe(
        job, nullptr, daten, layout, {QStringLiteral("PDF"), QStringLiteral("Drucken"), false, {}});
    // Goes to stderr so that stdout carries only the MS and RATIO lines.
    if (!ziel)
        std::fprintf(stderr, "the print did not end in order\n");
}

// The raw side: the firm, the order and its positions read with raw SQLite, the supplier's article
// number of each position looked up as the program does, and the pages of the default layout drawn
// with QPdfWriter (bench/support/roh_beleg.h).
void rohdruck(sqlite3* db, const QString& datei)
{
    using zv::bench::nichtLeere;
    using zv::bench::spaltenText;
    zv::bench::RohBeleg beleg;
    zv::bench::liesFirma(db, beleg);
    // The entries of k follow the column order of this SELECT, from 0 for the order number to 13
    // for Lft_Kundennummer. Adding or moving a column shifts every k[...] below.
    const std::vector<QString> k = zv::bench::liesKopf(
        db,
        "SELECT Laufende_Bestellnummer, strftime('%d.%m.%Y', Bestelldatum), Besteller, "
        "Kundennummer_beim_Lieferanten, Anschrift1, Anschrift2, Anschrift3, Anschrift4, Lieferbedingung, "
        "Versandart, Zahlungsbedingung, Mitteilung, Währung, Lft_Kundennummer FROM "
        "Bestellungen_Lieferanten_Tabelle WHERE Laufende_Bestellnummer = ?",
        "B-1");
    const QString& nummer = k[0];
    beleg.anschrift = nichtLeere({{{}, k[4]}, {{}, k[5]}, {{}, k[6]}, {{}, k[7]}});
    // Labels and values are two parallel texts split by line breaks; the four lines here must
    // match the order of the four values in infoWerte.
    beleg.infoBeschriftung = QStringLiteral("Bestell-Nr.:\nBestelldatum:\nBesteller:\nUnsere Kunden-Nr.:");
    beleg.infoWerte = nummer + QChar('\n') + k[1] + QChar('\n') + k[2] + QChar('\n') + k[3];
    beleg.titel = QStringLiteral("Bestellung Nr. ") + nummer;
    beleg.einleitung = QStringLiteral("Wir bestellen bei Ihnen zu den vereinbarten Bedingungen:");
    beleg.folgekopf = QStringLiteral("Bestellung ") + nummer;
    beleg.nummernTitel = QStringLiteral("Ihre Art.-Nr.");
    beleg.summenzeile = QStringLiteral("Bestellsumme ") + k[12];
    // Builds the closing texts in print order. The optional fields are tested before their label
    // is added, since "Versandart: " alone would count as non-empty and be printed. schreibeDaten
    // sets neither Versandart nor Mitteilung.
    for (const QString& folge :
         {k[8].isEmpty() ? QString() : QStringLiteral("Lieferbedingung: ") + k[8],
          k[9].isEmpty() ? QString() : QStringLiteral("Versandart: ") + k[9],
          k[10].isEmpty() ? QString() : QStringLiteral("Zahlungsbedingung: ") + k[10], k[11],
          QStringLiteral("Bitte bestätigen Sie uns die Bestellung mit dem Liefertermin und geben Sie bei "
                         "Lieferung und Rechnung unsere Bestellnummer %1 an.")
              .arg(nummer),
          QStringLiteral("Mit freundlichen Grüßen\n") + k[2]})
        if (!folge.isEmpty())
            beleg.folgetexte.push_back(folge);

    // Bound below with SQLITE_STATIC, so this buffer must stay alive and unchanged while the
    // article statement is in use.
    const QByteArray lieferant = k[13].toUtf8();
    sqlite3_stmt* positionen = zv::bench::vorbereiten(db, zv::bench::PositionenSql);
    // If ?2 already is one of this supplier's article numbers, it comes back unchanged. Otherwise
    // ?2 is taken as the article's own Bestellnummer and the supplier's number stored there is
    // returned, or NULL if there is none.
    sqlite3_stmt* artikel = zv::bench::vorbereiten(
        db,
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM Artikel_Tabelle WHERE (Lieferanten_Nr1 = ?1 AND "
        "trim(Bestell_Nr1) = ?2) OR (Lieferanten_Nr2 = ?1 AND trim(Bestell_Nr2) = ?2)) THEN ?2 ELSE (SELECT "
        "CASE WHEN Lieferanten_Nr1 = ?1 AND trim(Bestell_Nr1) <> '' THEN trim(Bestell_Nr1) WHEN "
        "Lieferanten_Nr2 = ?1 AND trim(Bestell_Nr2) <> '' THEN trim(Bestell_Nr2) END FROM Artikel_Tabelle "
        "WHERE Bestellnummer = ?2 LIMIT 1) END");
    // Bound once before the loop; sqlite3_reset keeps bindings, so only ?2 changes per position.
    sqlite3_bind_text(artikel, 1, lieferant.constData(), int(lieferant.size()), SQLITE_STATIC);
    while (sqlite3_step(positionen) == SQLITE_ROW) {
        const QString nr = spaltenText(positionen, 0);
        const QByteArray gesucht = nr.trimmed().toUtf8();
        QString lieferantennummer = nr;
        if (!gesucht.isEmpty()) {
            sqlite3_bind_text(artikel, 2, gesucht.constData(), int(gesucht.size()), SQLITE_STATIC);
            // A SELECT without FROM yields one row even when no article matches, so the NULL test
            // is what detects a miss. The number from the position then stays in place.
            if (sqlite3_step(artikel) == SQLITE_ROW && sqlite3_column_type(artikel, 0) != SQLITE_NULL)
                lieferantennummer = spaltenText(artikel, 0);
            sqlite3_reset(artikel);
        }
        // The order's totals as stored.
        beleg.positionen.push_back(
            zv::bench::positionAusZeile(positionen, beleg.positionen.size() + 1, lieferantennummer, false));
    }
    sqlite3_finalize(positionen);
    sqlite3_finalize(artikel);
    zv::bench::zeichneBeleg(datei, beleg);
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, as Qt picks its platform plugin there.
    // "offscreen" lets the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::schritte({"overview_move", "overview_preview_after_move"});
    zv::ui::ScriptedResponder boxes; // no box may block the run
    zv::ui::ModalResponder dialoge;
    QTemporaryDir ordner;
    zv::resetGlobalState();
    zv::fuelleFesteListen(zv::G());
    zv::G().AppPfad = ordner.path();
    zv::G().FirmenDB = zv::schema::createFirmDatabase(ordner.filePath("Firma.mdb"));
    zv::G().DB_Offen = true;
    zv::db::Database& db = zv::G().FirmenDB.value();
    schreibeDaten(db, Bestellungen);
    const QString layout = ordner.filePath(QStringLiteral("Bestellung1.lst"));
    // The print works on a copy in the temporary directory, next to the database and the PDFs.
    QFile::copy(QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath(QStringLiteral("Bestellung1.lst")), layout);

    const QString pdf = ordner.filePath(QStringLiteral("bestellung.pdf"));
    const double programm = millis([&] { programmdruck(db, layout, pdf); }, 3);
    const double roh = millis([&] { rohdruck(db.handle(), ordner.filePath(QStringLiteral("roh.pdf"))); }, 3);
    // Called after both measurements, so keeping the pages adds nothing to either time.
    zv::bench::behalteSeiten(pdf, QStringLiteral("order_pdf_1000"));
    zv::bench::behalteSeiten(ordner.filePath(QStringLiteral("roh.pdf")),
                             QStringLiteral("order_pdf_1000_raw"));
    std::printf("MS order_pdf_1000 %.2f\n", programm);
    std::printf("MS order_pdf_1000_raw %.2f\n", roh);
    std::printf("RATIO order_pdf_1000 %.2f\n", roh > 0 ? programm / roh : 0.0);
    std::fflush(stdout);

    zv::View_LftBestellungen uebersicht;
    uebersicht.show();
    // Handles the events queued by show() now, so that they do not fall into the first timed move.
    QApplication::processEvents();
    int zeile = 10;
    // Each run goes one row further, from 11 to 17, so every move reaches a new row. The overview
    // must hold that many orders.
    const double bewegen = millis([&] { uebersicht.sevgrid1->setCurrentRecordRow(++zeile); }, 7);
    QElapsedTimer vorschau;
    vorschau.start();
    // The moves ran without returning to the event loop, so work they left queued is done here and
    // timed separately from the move.
    QApplication::processEvents();
    std::printf("MS overview_move %.2f\n", bewegen);
    std::printf("MS overview_preview_after_move %.2f\n", double(vorschau.nsecsElapsed()) / 1e6);
    return 0;
}
