/*
 * Times two prints of the program, an invoice with 100 positions and the list of a year's
 * invoices, against raw SQLite and QPdfWriter producing the same pages. Each case copies its
 * layout into the program's folder, runs both sides through the same timer, keeps the pages of
 * both PDFs and reports the two medians. The program's side goes from a data object through the
 * shared print loop; the raw side collects its texts first and then draws. The work table has to
 * be filled before the invoice is timed, since its positions are read from there.
 */
#include "druck_faelle.h"
#include "bench_bericht.h"
#include "roh_beleg.h"
#include "roh_lesen.h"
#include "seiten_behalten.h"

#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"
#include "platform/db/database/database.h"
#include "platform/report/report_types.h"
#include "platform/report/ui/job.h"
#include "platform/report/ui/print_runs.h"
#include "printing/beleg_berichtsdaten.h"
#include "printing/belegliste.h"
#include "printing/listendruck.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace zv::bench
{
namespace
{

// Both sides print this invoice; it has to be in the database handed in.
constexpr const char* Rechnung = "1000000";

// Returns the median: of five runs the third fastest, of one run just that time. `laeufe` must be
// at least 1, since an empty list has no middle.
double millis(int laeufe, const std::function<void()>& schritt)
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

QString kopiereLayout(const QString& name, const QString& programmordner)
{
    const QString ziel = QDir(programmordner).filePath(name);
    // QFile::copy() does not overwrite, so a layout left by an earlier run would stay in use if it
    // were not removed first.
    QFile::remove(ziel);
    QFile::copy(QStringLiteral(ZV_LAYOUT_DIR "/") + name, ziel);
    return ziel;
}

// The program: the data through the shared page and row loop of the prints into a PDF file.
void druckeAlsPdf(const druck::Listendaten& daten, const QString& layout, const QString& pdf)
{
    // The order counts: allowed targets and the data's definitions come before start(), the chosen
    // target and its file after it, then the rows, and end() last to complete the print.
    report::Job job;
    job.setAllowedTargets({report::target::Pdf});
    daten.definiereVorDemStart(job);
    job.start(report::ProjectKind::List, layout, report::PrintMode::ChosenByUser);
    job.setTarget(report::target::Pdf);
    // The job takes file name and folder apart; absolutePath() ends without a slash, so one is
    // added.
    const QFileInfo datei(pdf);
    job.setExportParameter(report::target::Pdf, report::exportparam::File, datei.fileName());
    job.setExportParameter(report::target::Pdf, report::exportparam::Path, datei.absolutePath() + QChar('/'));
    // end() is called only when the row loop reported no error. A failure goes to stderr, away
    // from the result lines on stdout.
    if (report::printListRows(job, druck::zeilenVon(daten), {}) < 0 || job.end() < 0)
        std::fprintf(stderr, "print failed: %s\n", qPrintable(job.lastErrorText()));
}

// The raw side of the invoice: the firm, the invoice and its positions in the work table read with
// raw SQLite, and the pages of "Rechnung1.lst" drawn with QPdfWriter (bench/support/roh_beleg.h),
// the totals of the positions formatted as the invoice formats them.
void rohRechnung(sqlite3* db, const QString& pdf, const QString& werbetext)
{
    RohBeleg beleg;
    liesFirma(db, beleg);
    // The texts are used by their place in the SELECT: k[0] is the number, k[4] to k[7] the
    // address, k[13] the currency. A column added in the middle shifts all the ones after it.
    const std::vector<QString> k = liesKopf(
        db,
        "SELECT Rechnungsnummer, strftime('%d.%m.%Y', Rechnungsdatum), strftime('%d.%m.%Y', "
        "Bestelldatum), Kundennummer, Anschrift1, Anschrift2, Anschrift3, Anschrift4, Zahlungsbedingung, "
        "strftime('%d.%m.%Y', Zahlungsziel), Lieferbedingung, Versandart, Mitteilung, Währung FROM "
        "Rechnung_Tabelle WHERE Rechnungsnummer = ?",
        Rechnung);
    const QString& nummer = k[0];
    beleg.anschrift = nichtLeere({{{}, k[4]}, {{}, k[5]}, {{}, k[6]}, {{}, k[7]}});
    beleg.infoBeschriftung =
        QStringLiteral("Rechnungs-Nr.:\nRechnungsdatum:\nLeistungsdatum:\nBestelldatum:\nKundennummer:");
    // Line by line the values to the labels above. The invoice date k[1] stands twice, once more
    // as the date of delivery.
    beleg.infoWerte = QStringList{nummer, k[1], k[1], k[2], k[3]}.join(QChar('\n'));
    beleg.titel = QStringLiteral("Rechnung Nr. ") + nummer;
    beleg.einleitung = QStringLiteral("Für unsere Lieferungen und Leistungen berechnen wir Ihnen:");
    beleg.folgekopf = QStringLiteral("Rechnung ") + nummer;
    beleg.nummernTitel = QStringLiteral("Art.-Nr.");
    beleg.summenzeile = QStringLiteral("Rechnungsbetrag ") + k[13];
    // The texts after the totals, in the order they are printed. Each becomes empty when its
    // source is, and the loop then skips it, so no gap is left. The way of dispatch k[11] appears
    // only together with a delivery condition k[10].
    for (const QString& folge :
         {k[8].isEmpty() ? QString() : QStringLiteral("Zahlungsbedingung: ") + k[8],
          k[9].isEmpty()
              ? QString()
              : QStringLiteral("Bitte überweisen Sie den Rechnungsbetrag bis zum %1 unter Angabe der "
                               "Rechnungsnummer %2.")
                    .arg(k[9], nummer),
          k[10].isEmpty() ? QString()
                          : QStringLiteral("Lieferbedingung: %1 · Versandart: %2").arg(k[10], k[11]),
          k[12], werbetext, QStringLiteral("Vielen Dank für Ihren Auftrag.")})
        if (!folge.isEmpty())
            beleg.folgetexte.push_back(folge);
    // Positions are numbered by the size of the list so far plus one, so they count from 1 in the
    // order of the query.
    sqlite3_stmt* positionen = vorbereiten(db, PositionenSql);
    // The net totals in the price format of the firm.
    while (sqlite3_step(positionen) == SQLITE_ROW)
        beleg.positionen.push_back(
            positionAusZeile(positionen, beleg.positionen.size() + 1, spaltenText(positionen, 0), true));
    sqlite3_finalize(positionen);
    zeichneBeleg(pdf, beleg);
}

// The raw side of the list of the year's invoices: the invoices of the period read with raw SQLite in
// the list's order, and the pages of "Belegliste.lst" drawn with QPdfWriter: on each page the title,
// page number and print date, the head line, the column captions in their box over a line, the
// carry-over lines (at the top from the second page, at the bottom of every page but the last), nine
// texts an invoice (30 on the first page, 29 on the others), the foot line and note; after the last
// invoice a line and the totals of all and of the open invoices, on a page of their own when they do
// not fit under the last row.
void rohBelegliste(sqlite3* db, const QString& pdf, const QString& titel)
{
    // The dates are compared as numbers of the form yyyymmdd. Year and kind are fixed here and
    // have to match what fallBeleglisteDrucken() asks of the program, or the two sides print
    // different lists. The rowid settles the order of invoices with the same date.
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT strftime('%d.%m.%Y', Rechnungsdatum), Rechnungsnummer, Kundennummer, Name_Firma, Anschrift1, "
        "Plz, Ort, VendrakArt, Bezahlt, SummeNetto, SummeBrutto FROM Rechnung_Tabelle WHERE VendrakArt = 2 "
        "AND "
        "R_SortDatum >= 20240101 AND R_SortDatum <= 20241231 ORDER BY Rechnungsdatum, rowid");
    struct Zeile {
        QString texte[9];
        // Whole cents, so adding up a year of invoices brings no rounding errors.
        std::int64_t netto, brutto;
        bool offen;
    };
    std::vector<Zeile> zeilen;
    while (sqlite3_step(s) == SQLITE_ROW) {
        Zeile z;
        z.texte[0] = spaltenText(s, 0);
        z.texte[1] = spaltenText(s, 1);
        z.texte[2] = spaltenText(s, 2);
        const QString name = spaltenText(s, 3);
        // An invoice without a customer name shows the first line of its address instead.
        z.texte[3] = name.isEmpty() ? spaltenText(s, 4) : name;
        z.texte[4] = spaltenText(s, 5) + QChar(' ') + spaltenText(s, 6);
        // sqlite3_column_int() gives 0 for NULL, so an invoice without a paid mark counts as open.
        const bool angebot = sqlite3_column_int(s, 7) == 1, bezahlt = sqlite3_column_int(s, 8) == 1;
        z.texte[5] = angebot   ? QStringLiteral("Angebot")
                     : bezahlt ? QStringLiteral("bezahlt")
                               : QStringLiteral("offen");
        // The pointer from sqlite3_column_text() holds only until the next step, so the amount is
        // converted at once.
        z.netto = centVon(reinterpret_cast<const char*>(sqlite3_column_text(s, 9)));
        z.brutto = centVon(reinterpret_cast<const char*>(sqlite3_column_text(s, 10)));
        z.offen = !angebot && !bezahlt;
        z.texte[6] = betragText(z.netto);
        // The tax is the difference of the two totals, so the three amounts of a row agree to the
        // cent.
        z.texte[7] = betragText(z.brutto - z.netto);
        z.texte[8] = betragText(z.brutto);
        zeilen.push_back(std::move(z));
    }
    sqlite3_finalize(s);

    const QFont ueberschrift = schrift(15, true), klein = schrift(9), fussschrift = schrift(7.5),
                kopf = schrift(8.5, true), zeile = schrift(8.5);
    const QColor blau(0x1f, 0x4e, 0x79), grau(0x40, 0x40, 0x40), hellgrau(0x60, 0x60, 0x60);
    // Left edge and width of each column in mm. From index 6 on the columns hold amounts and are
    // set to the right.
    const double spalten[][2] = {{18, 18},  {38, 24},  {64, 16},  {82, 60}, {144, 40},
                                 {186, 17}, {205, 24}, {231, 22}, {255, 24}};
    const char* titel9[] = {"Datum",  "Beleg-Nr.", "Kd.-Nr.", "Kunde", "Ort",
                            "Status", "Netto",     "USt",     "Brutto"};
    constexpr int Zeile1 = Qt::AlignLeft | Qt::AlignTop, Zeile1Rechts = Qt::AlignRight | Qt::AlignTop;
    // Rows of 5 mm under the 6 mm caption down to 190 mm, a carry-over line kept free at the bottom.
    constexpr std::size_t ersteSeite = 30, folgende = 29;
    const std::size_t n = zeilen.size();
    // For 100 invoices 70 remain after the first page: (70 + 28) / 29 = 3, so four pages in all.
    std::size_t seiten = n <= ersteSeite ? 1 : 1 + (n - ersteSeite + folgende - 1) / folgende;
    // Uses `seiten` before a page for the totals is added. For 100 invoices: 100 - 30 - 2 * 29 =
    // 12 rows on the last page.
    const std::size_t aufLetzter = n <= ersteSeite ? n : n - ersteSeite - (seiten - 2) * folgende;
    // Where the totals would start; they need 10 mm. 12 rows on a later page give 39 + 60 = 99,
    // which fits. A full first page gives 184, and 194 is past the limit of 190.
    const double summenAb = (seiten == 1 ? 34 : 39) + 5.0 * double(aufLetzter);
    const bool summenFolgen = summenAb + 10 > 190; // the two total lines on a page of their own
    if (summenFolgen)
        ++seiten;
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

    RohSeiten seite(pdf, true);
    // Kept across the pages: the same sums give the carry-over lines and, after the last row, the
    // totals.
    std::int64_t netto = 0, brutto = 0, offenNetto = 0, offenBrutto = 0;
    const auto vierTexte = [&](double y, const QString& erster, std::int64_t n1, std::int64_t b1) {
        seite.text(kopf, 18, y, 185, 4.2, Zeile1, erster);
        seite.text(kopf, 205, y, 24, 4.2, Zeile1Rechts, betragText(n1));
        seite.text(kopf, 231, y, 22, 4.2, Zeile1Rechts, betragText(b1 - n1));
        seite.text(kopf, 255, y, 24, 4.2, Zeile1Rechts, betragText(b1));
    };
    std::size_t von = 0;
    for (std::size_t nr = 1; nr <= seiten; ++nr) {
        if (nr > 1)
            seite.neueSeite();
        seite.text(ueberschrift, 17, 12, 180, 9, Links,
                   titel.isEmpty() ? QStringLiteral("Belegliste") : titel, blau);
        seite.text(klein, 200, 12, 80, 5, Rechts, QStringLiteral("Seite %1 von %2").arg(nr).arg(seiten));
        seite.text(klein, 200, 17, 80, 5, Rechts, QStringLiteral("Druckdatum ") + heute, grau);
        seite.linie(17, 24, 280, 24, 0.6, blau);
        seite.linie(17, 194, 280, 194, 0.3, hellgrau);
        seite.text(fussschrift, 17, 196, 263, 5, Links,
                   QStringLiteral("Beträge in der Währung der Belege; USt = Brutto − Netto"), hellgrau);
        seite.flaeche(17, 28, 263, 6, QColor(0xdd, 0xe5, 0xef));
        for (int c = 0; c < 9; ++c)
            seite.text(kopf, spalten[c][0], 28.4, spalten[c][1], 5.2, c >= 6 ? Zeile1Rechts : Zeile1,
                       QString::fromLatin1(titel9[c]));
        seite.linie(17, 34, 280, 34, 0.2);
        double y = 34;
        if (nr > 1) {
            // Printed before this page's rows are added, so it repeats the subtotal at the foot of
            // the page before.
            vierTexte(y + 0.4, QStringLiteral("Übertrag"), netto, brutto);
            y += 5;
        }
        // On a page for the totals alone `von` is already n, so no row is drawn and they follow
        // the carry-over line.
        const std::size_t bis = std::min(n, von + (nr == 1 ? ersteSeite : folgende));
        for (std::size_t i = von; i < bis; ++i, y += 5) {
            const Zeile& z = zeilen[i];
            for (int c = 0; c < 9; ++c)
                seite.text(zeile, spalten[c][0], y + 0.4, spalten[c][1], 4.2, c >= 6 ? Zeile1Rechts : Zeile1,
                           z.texte[c]);
            netto += z.netto;
            brutto += z.brutto;
            if (z.offen) {
                offenNetto += z.netto;
                offenBrutto += z.brutto;
            }
        }
        von = bis;
        // Every page but the last ends here; `von` has already moved on to the next page's first
        // row.
        if (nr < seiten) {
            vierTexte(y + 0.4, QStringLiteral("Zwischensumme"), netto, brutto);
            continue;
        }
        seite.linie(17, y, 280, y, 0.2);
        vierTexte(y + 0.4, QStringLiteral("Summe (%1 Belege)").arg(n), netto, brutto);
        vierTexte(y + 5.4, QStringLiteral("davon offen"), offenNetto, offenBrutto);
    }
}

} // namespace

void fallBelegDrucken(db::Database& db, const QString& programmordner)
{
    const QString layout = kopiereLayout(QStringLiteral("Rechnung1.lst"), programmordner);
    // The table is set up and then emptied, so that nothing but the 100 positions below is
    // printed.
    belege::richteArbeitstabelleEin(db);
    belege::leereArbeitstabelle(db);
    // Amounts are texts with a decimal comma and agree with each other: 2 × 10,00 = 20,00 net,
    // with 19 % tax 23,80 gross.
    for (int p = 1; p <= 100; ++p)
        db.execute(
            QStringLiteral("INSERT INTO Bestell_Tabelle (Positionsnummer, Bestellnummer, Bezeichnung, Menge, "
                           "Maßeinheit, Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, "
                           "Typ) VALUES (?, 'A-1', ?, '2', 'Stk', '10,00', '19', '20,00', '23,80', 'S')"),
            {p, QStringLiteral("Schraube %1").arg(p)});
    const GlobalState& g = G();
    const QString pdf = QDir(programmordner).filePath(QStringLiteral("Rechnung.pdf"));
    // The data object is built inside the measured step, because the raw side reads the database
    // within its time too.
    const double programm = millis(5, [&] {
        const druck::BelegBerichtsdaten daten(db, QString::fromLatin1(Rechnung),
                                              {g.Fakturierungsart, g.Format_Preis, g.Akt_Werbetext});
        druckeAlsPdf(daten, layout, pdf);
    });
    // A file of its own, so both PDFs are still there when their pages are kept after the timing.
    const QString rohPdf = QDir(programmordner).filePath(QStringLiteral("Rechnung_roh.pdf"));
    const double roh = millis(5, [&] { rohRechnung(db.handle(), rohPdf, g.Akt_Werbetext); });
    behalteSeiten(pdf, QStringLiteral("print_invoice_100"));
    behalteSeiten(rohPdf, QStringLiteral("print_invoice_100_raw"));
    bericht("print_invoice_100", programm, roh);
}

void fallBeleglisteDrucken(db::Database& db, const QString& programmordner)
{
    const QString layout = kopiereLayout(QStringLiteral("Belegliste.lst"), programmordner);
    const QString pdf = QDir(programmordner).filePath(QStringLiteral("Belegliste.pdf"));
    // One run a side, so the time reported is that single measurement.
    const double programm = millis(1, [&] {
        const druck::Beleglistendaten daten(db, {QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"),
                                                 2, 3, QStringLiteral("Rechnungen 2024")});
        druckeAlsPdf(daten, layout, pdf);
    });
    const QString rohPdf = QDir(programmordner).filePath(QStringLiteral("Belegliste_roh.pdf"));
    // The title has to be the one given to the program above, as it is drawn on every page.
    const double roh =
        millis(1, [&] { rohBelegliste(db.handle(), rohPdf, QStringLiteral("Rechnungen 2024")); });
    behalteSeiten(pdf, QStringLiteral("print_list_year"));
    behalteSeiten(rohPdf, QStringLiteral("print_list_year_raw"));
    bericht("print_list_year", programm, roh);
}

} // namespace zv::bench
