// The cases of the lists: four lists to PDF against the raw side, and the first page of the
// customers of one article.
#include "bench_bericht.h"
#include "bench_firma.h"
#include "roh_liste.h"

#include "platform/canvas/document.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "reports/lists/ListWindow.h"
#include "reports/lists/listen.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::bench
{
namespace
{

// A list written by the program to PDF: its window loaded, its document written.
double programmPdf(const Umgebung& u, const QString& fenster, ListWindow::Rechnung rechnung)
{
    // Building the window, computing the list, writing the PDF and destroying the window all count
    // towards the time.
    return millis([&] {
        ReportContext kontext;
        // The calculation is moved into the window, so this step is good for one run.
        ListWindow bericht(fenster, std::move(rechnung), kontext);
        bericht.load();
        // The window's name becomes the file name, so two lists with the same name would write to
        // the same file.
        canvas::writePdf(bericht.vp().document(),
                         u.ordner + QStringLiteral("/") + fenster + QStringLiteral(".pdf"));
    });
}

QString spalte(sqlite3_stmt* s, int i)
{
    // NULL becomes a single space, not an empty text. Callers that ask whether a cell is filled
    // therefore trim it first.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return text ? QString::fromUtf8(text) : QStringLiteral(" ");
}

// A number text with a decimal comma and thousands points as a double.
double zahl(sqlite3_stmt* s, int i)
{
    // NULL counts as 0, so rows without a partner in a LEFT JOIN add nothing to a sum.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    if (!text)
        return 0;
    // "1.234,56" becomes "1234.56" for strtod. Points are dropped as thousands separators, so the
    // column has to hold its numbers with a decimal comma.
    std::string t;
    for (const char* c = text; *c; ++c) {
        if (*c == ',')
            t += '.';
        else if (*c != '.')
            t += *c;
    }
    return std::strtod(t.c_str(), nullptr);
}

QString geld(double wert)
{
    // Built once and kept, as this runs for every amount; 1234.5 gives "1.234,50".
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(wert, 'f', 2);
}

// Prepares a statement and binds the values as text to ?1, ?2 and so on in their order. Errors in
// the SQL end the program here, so callers use the result unchecked; they have to finalize it
// themselves.
sqlite3_stmt* vorbereiten(sqlite3* db, const char* sql, const std::vector<std::string>& werte)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    // SQLite numbers parameters from 1, the vector from 0. SQLITE_TRANSIENT makes SQLite copy each
    // text, which is needed because callers pass a temporary vector that is gone before the first
    // step.
    for (std::size_t i = 0; i < werte.size(); ++i)
        sqlite3_bind_text(s, int(i + 1), werte[i].c_str(), -1, SQLITE_TRANSIENT);
    return s;
}

// ---- The raw sides ----

void rohKundenumsatz(sqlite3* db, const QString& datei)
{
    // The gross totals of the period's documents from their positions, as the program takes them.
    std::unordered_map<std::string, double> brutto;
    // The first pass gives each document of the year an entry of 0, the second adds the positions
    // to it, and the third query below then looks up finished totals by document number.
    sqlite3_stmt* p =
        vorbereiten(db,
                    "SELECT d.Rechnungsnummer FROM Rechnung_Tabelle d WHERE d.VendrakArt = 2 AND "
                    "d.R_SortDatum >= ?1 AND d.R_SortDatum <= ?2",
                    {"20200101", "20201231"});
    while (sqlite3_step(p) == SQLITE_ROW)
        brutto.emplace(reinterpret_cast<const char*>(sqlite3_column_text(p, 0)), 0.0);
    sqlite3_finalize(p);
    p = vorbereiten(
        db,
        "SELECT p.Rechnungsnummer, p.Gesamtpreis_Brutto FROM "
        "Gesamt_Bestell_Tabelle p WHERE p.Rechnungsnummer IN (SELECT d.Rechnungsnummer FROM "
        "Rechnung_Tabelle d WHERE d.VendrakArt = 2 AND d.R_SortDatum >= ?1 AND d.R_SortDatum <= ?2)",
        {"20200101", "20201231"});
    while (sqlite3_step(p) == SQLITE_ROW) {
        const auto beleg = brutto.find(reinterpret_cast<const char*>(sqlite3_column_text(p, 0)));
        // A position whose number has no entry is passed over, so the map keeps just the documents
        // of the first pass.
        if (beleg != brutto.end())
            beleg->second += zahl(p, 1);
    }
    sqlite3_finalize(p);
    // The order by customer number and rowid puts all documents of a customer next to each other.
    // The loop below relies on this, since it sees a new customer by the change of rowid alone.
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT k.rowid, k.Kundennummer, k.Name_Firma, k.Vorname, k.Strasse, k.Ort, d.Rechnungsnummer FROM "
        "Rechnung_Tabelle d JOIN Kunden_Tabelle k ON k.Kundennummer = d.Kundennummer WHERE d.VendrakArt = 2 "
        "AND "
        "d.R_SortDatum >= ?1 AND d.R_SortDatum <= ?2 AND d.SummeBrutto IS NOT NULL ORDER BY k.Kundennummer, "
        "k.rowid",
        {"20200101", "20201231"});
    RohListe pdf(datei, QStringLiteral("Umsätze der Kunden vom 01.01.2020 bis zum 31.12.2020"),
                 {{1500}, {3200}, {2500}, {2200}, {1500, true}},
                 {QStringLiteral("Kunden-Nr."), QStringLiteral("Name/Firma,Vorname"),
                  QStringLiteral("Strasse"), QStringLiteral("Ort"), QStringLiteral("Umsatz")},
                 9);
    double gesamt = 0;
    // No customer is open yet; the closing step tests for this value, so that the first row does
    // not write an empty line.
    sqlite3_int64 letzte = -1;
    QStringList kunde;
    double umsatz = 0;
    // Ends the open customer: adds the sum to the grand total and writes the line. Customers whose
    // sum is 0 get no line. The amount is appended to kunde itself, which is harmless because the
    // next customer builds that list anew.
    const auto abschliessen = [&] {
        if (letzte >= 0 && umsatz != 0) {
            gesamt += umsatz;
            pdf.zeile(kunde << geld(umsatz));
        }
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        // With rowids 5, 5, 9 the third row closes customer 5 and opens customer 9. The closing
        // has to come before letzte, kunde and umsatz are overwritten.
        if (sqlite3_column_int64(s, 0) != letzte) {
            abschliessen();
            letzte = sqlite3_column_int64(s, 0);
            QString name = spalte(s, 2).trimmed();
            if (sqlite3_column_type(s, 3) != SQLITE_NULL)
                name += QStringLiteral(", ") + spalte(s, 3);
            kunde = QStringList{spalte(s, 1), name, spalte(s, 4), spalte(s, 5)};
            umsatz = 0;
        }
        const auto* nummer = reinterpret_cast<const char*>(sqlite3_column_text(s, 6));
        if (nummer) {
            const auto beleg = brutto.find(nummer);
            if (beleg != brutto.end())
                umsatz += beleg->second;
        }
    }
    // The last customer has no following row to close it, so it is closed here, before the grand
    // total is written.
    abschliessen();
    pdf.schluss({QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)}, 12);
    sqlite3_finalize(s);
}

void rohArtikelUmsatz(sqlite3* db, const QString& datei)
{
    // The LEFT JOIN keeps articles without sales in the month; they appear with 0,00. The end of
    // the period is excluded: "2020-03-31 23:59:59" still counts, "2020-04-01 00:00:00" does not.
    // Ordering by name and rowid keeps the rows of an article together for the summing below.
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT a.rowid, a.Bestellnummer, a.Bezeichnung, s.Menge, s.Netto, s.Brutto FROM Artikel_Tabelle a "
        "LEFT "
        "JOIN (SELECT p.Bestellnummer AS Nr, a.Artikelgruppe AS Gruppe, p.Menge AS Menge, "
        "p.Gesamtpreis_Netto AS "
        "Netto, p.Gesamtpreis_Brutto AS Brutto FROM Rechnung_Tabelle d JOIN Gesamt_Bestell_Tabelle p ON "
        "p.Rechnungsnummer = d.Rechnungsnummer JOIN Artikel_Tabelle a ON a.Bestellnummer = p.Bestellnummer "
        "WHERE "
        "d.VendrakArt = 2 AND d.Rechnungsdatum >= ?1 AND d.Rechnungsdatum < ?2) s ON s.Nr = a.Bestellnummer "
        "ORDER "
        "BY a.Bezeichnung, a.rowid",
        {"2020-03-01 00:00:00", "2020-04-01 00:00:00"});
    struct Summe {
        QString nummer, name;
        double menge = 0, netto = 0, brutto = 0;
    };
    // The sums are collected before anything is written, because the list is sorted by net
    // turnover, which is known only after the last row.
    std::vector<Summe> summen;
    sqlite3_int64 letzte = -1;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // A change of rowid starts a new entry. The test for an empty vector makes sure that
        // back() has an element from the first row on.
        if (summen.empty() || sqlite3_column_int64(s, 0) != letzte) {
            letzte = sqlite3_column_int64(s, 0);
            summen.push_back({spalte(s, 1), spalte(s, 2)});
        }
        summen.back().menge += zahl(s, 3);
        summen.back().netto += zahl(s, 4);
        summen.back().brutto += zahl(s, 5);
    }
    sqlite3_finalize(s);
    // A stable sort, so that articles with equal net turnover, such as all those without sales,
    // stay in the order of their names from the query.
    std::stable_sort(summen.begin(), summen.end(),
                     [](const Summe& a, const Summe& b) { return a.netto > b.netto; });
    RohListe pdf(datei, QStringLiteral("Artikel-Umsatzliste im März 2020"),
                 {{2100}, {4100}, {1500, true}, {1500, true}, {1500, true}},
                 {QStringLiteral("Artikel-Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Netto"),
                  QStringLiteral("Brutto"), QStringLiteral("Anzahl")},
                 9);
    // Just the three amounts of this entry are used; its number and name stay empty.
    Summe gesamt;
    for (const Summe& z : summen) {
        // The quantity comes last to match the captions, although the query delivers it before the
        // amounts.
        pdf.zeile({z.nummer, z.name, geld(z.netto), geld(z.brutto), geld(z.menge)});
        gesamt.netto += z.netto;
        gesamt.brutto += z.brutto;
        gesamt.menge += z.menge;
    }
    // A line with a single space separates the articles from the total.
    pdf.zeile({QStringLiteral(" ")});
    pdf.zeile(
        {QString(), QStringLiteral("Gesamt"), geld(gesamt.netto), geld(gesamt.brutto), geld(gesamt.menge)});
}

void rohOffeneNachArtikel(sqlite3* db, const QString& datei)
{
    // Each position of an unpaid document is a line of its own, so nothing is grouped here and
    // each row can be written as it is read. The rowid settles the order among positions with the
    // same name.
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT p.Bezeichnung, p.Rechnungsnummer, d.Rechnungsdatum, p.Menge, p.Gesamtpreis_Brutto, "
        "d.Name_Firma, "
        "d.Kundennummer FROM Gesamt_Bestell_Tabelle p JOIN Rechnung_Tabelle d ON d.Rechnungsnummer = "
        "p.Rechnungsnummer WHERE d.VendrakArt = 2 AND d.Bezahlt = 0 ORDER BY p.Bezeichnung, p.rowid",
        {});
    RohListe pdf(datei, QStringLiteral("Offene Vendräke nach Artikel sortiert"),
                 {{3200}, {1500}, {1200}, {800}, {1000, true}, {3200}},
                 {QStringLiteral("Bezeichnung"), QStringLiteral("Rechnungs-Nr."), QStringLiteral("Datum"),
                  QStringLiteral("Menge"), QStringLiteral("Ges.-Preis"), QStringLiteral("Kunde")},
                 9);
    double gesamt = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // Tells a missing price from a price of 0: a NULL or blank cell is printed empty, while
        // "0,00" is printed as 0,00. The total is the same either way, as both are read as 0.
        const bool mitPreis = sqlite3_column_type(s, 4) != SQLITE_NULL && !spalte(s, 4).trimmed().isEmpty();
        const double b = zahl(s, 4);
        gesamt += b;
        const QString datum = spalte(s, 2);
        QString kunde = spalte(s, 5).trimmed();
        // Covers NULL as well, since that arrives as a space and is empty after trimming. A
        // customer with a number is shown as "Müller / K100", one without as "Müller".
        if (!spalte(s, 6).trimmed().isEmpty())
            kunde += QStringLiteral(" / ") + spalte(s, 6);
        // Cuts the stored date by position: "2020-03-05 00:00:00" gives "05.03.2020".
        pdf.zeile({spalte(s, 0), spalte(s, 1),
                   datum.mid(8, 2) + QLatin1Char('.') + datum.mid(5, 2) + QLatin1Char('.') + datum.left(4),
                   spalte(s, 3), mitPreis ? geld(b) : QString(), kunde});
    }
    pdf.schluss({QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)}, 12);
    sqlite3_finalize(s);
}

void rohMwstDetail(sqlite3* db, const QString& datei)
{
    // The LEFT JOIN also delivers documents without positions. The order ends with the rowids of
    // document and position, so that the rows of one document follow each other even if date,
    // number and name are equal.
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT d.rowid, d.Name_Firma, d.Vorname, d.Rechnungsnummer, d.Rechnungsdatum, p.MwSt_Prozent, "
        "p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto FROM Rechnung_Tabelle d LEFT JOIN Gesamt_Bestell_Tabelle "
        "p ON "
        "p.Rechnungsnummer = d.Rechnungsnummer WHERE d.VendrakArt = 2 AND d.R_SortDatum >= ?1 AND "
        "d.R_SortDatum <= "
        "?2 ORDER BY d.Rechnungsdatum, d.Rechnungsnummer, d.Name_Firma, d.rowid, p.rowid",
        {"20200301", "20200331"});
    // The captions of the first two VAT rates, as the firm's VAT table names them.
    QString saetze[2] = {QStringLiteral("0,00"), QStringLiteral("0,00")}, titel[2];
    sqlite3_stmt* ust =
        vorbereiten(db, "SELECT Bezeichnung, Steuersatz FROM Ust_Tabelle ORDER BY rowid LIMIT 10", {});
    // Rows count from 0, and rows 2 and 3 fill columns 0 and 1. Row 2 with the rate "19,00" gives
    // the caption "Mwst1 (19,00)". If the row is missing or its name is blank, the rate stays
    // "0,00" and the caption empty.
    for (int zeile = 0; sqlite3_step(ust) == SQLITE_ROW; ++zeile) {
        if ((zeile == 2 || zeile == 3) && !spalte(ust, 0).trimmed().isEmpty()) {
            // Passing the rate through zahl and geld brings it to two decimals, the form in which
            // the positions' rates are compared with it below.
            saetze[zeile - 2] = geld(zahl(ust, 1));
            titel[zeile - 2] =
                QStringLiteral("Mwst%1 (").arg(zeile - 1) + saetze[zeile - 2] + QLatin1Char(')');
        }
    }
    sqlite3_finalize(ust);
    RohListe pdf(datei, QStringLiteral("Alle Vendräke vom 01.03.2020 bis zum 31.03.2020"),
                 {{3500}, {1600}, {1400}, {1400, true}, {1400, true}, {1400, true}},
                 {QStringLiteral("Name/Firma Vorname"), QStringLiteral("Rechnungs-Nr."),
                  QStringLiteral("Datum"), titel[0], titel[1], QStringLiteral("Sonstige")},
                 10);
    sqlite3_int64 letzte = -1;
    QStringList beleg;
    double summen[3] = {0, 0, 0};
    double gesamt[3] = {0, 0, 0};
    // Writes the open document and adds its three sums to the totals. Unlike the customer list, it
    // also writes a document whose sums are all 0.
    const auto abschliessen = [&] {
        if (letzte < 0)
            return;
        pdf.zeile(beleg << geld(summen[0]) << geld(summen[1]) << geld(summen[2]));
        for (int i = 0; i < 3; ++i)
            gesamt[i] += summen[i];
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        // A new document: the previous one is closed first, while its texts and sums are still in
        // place; then the three sums start again at 0.
        if (sqlite3_column_int64(s, 0) != letzte) {
            abschliessen();
            letzte = sqlite3_column_int64(s, 0);
            const QString datum = spalte(s, 4);
            QString name = spalte(s, 1).trimmed();
            if (sqlite3_column_type(s, 2) != SQLITE_NULL)
                name += QLatin1Char(' ') + spalte(s, 2);
            beleg = QStringList{name, spalte(s, 3),
                                datum.mid(8, 2) + QLatin1Char('.') + datum.mid(5, 2) + QLatin1Char('.') +
                                    datum.left(4)};
            summen[0] = summen[1] = summen[2] = 0;
        }
        // A position without net or gross amount adds nothing. The check comes after the change of
        // document, so that a document without positions still gets its line, with 0,00 in each
        // column.
        if (sqlite3_column_type(s, 6) == SQLITE_NULL || sqlite3_column_type(s, 7) == SQLITE_NULL)
            continue;
        const QString satz = spalte(s, 5);
        // The rates are compared as text, so "19,00" meets a column named 19,00, while "19" would
        // go to the third one with all other rates. If both columns carry the same rate, the first
        // one takes it.
        const int i = satz == saetze[0] ? 0 : satz == saetze[1] ? 1 : 2;
        // The tax is the difference of gross and net: 119,00 less 100,00 adds 19,00.
        summen[i] += zahl(s, 7) - zahl(s, 6);
    }
    // Closes the last document, which must happen before the totals are printed.
    abschliessen();
    pdf.zeile({QStringLiteral(" ")});
    // Three blank cells put the totals under their tax columns.
    pdf.zeile({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), geld(gesamt[0]),
               geld(gesamt[1]), geld(gesamt[2])});
    sqlite3_finalize(s);
}

// Runs each list first through the program and then through its raw counterpart on the same
// database, and hands both times to bericht. The two sides write to different file names in the
// same folder.
void listenFaelle(Umgebung& u)
{
    sqlite3* db = u.db.handle();
    // The raw sides have these periods written into their queries and titles, so a change here has
    // to be made there too, or the two times no longer measure the same list.
    const listen::Zeitraum jahr2020{QStringLiteral("01.01.2020"), QStringLiteral("31.12.2020")};
    const listen::Zeitraum maerz2020{QStringLiteral("01.03.2020"), QStringLiteral("31.03.2020")};
    const listen::Monate maerz{
        3, 3, 2020, {QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März")}};
    const listen::Formate formate;

    const double kundenumsatz =
        programmPdf(u, QStringLiteral("VSVendrak6"), [&] { return listen::kundenumsaetze(u.db, jahr2020); });
    bericht("customer_turnover_year", kundenumsatz,
            millis([&] { rohKundenumsatz(db, u.ordner + QStringLiteral("/roh_umsatz.pdf")); }));

    const double artikelUmsatz =
        programmPdf(u, QStringLiteral("VSArt3"), [&] { return listen::artikelUmsatz(u.db, maerz, formate); });
    bericht("article_sales_month", artikelUmsatz,
            millis([&] { rohArtikelUmsatz(db, u.ordner + QStringLiteral("/roh_artikel.pdf")); }));

    const double offene =
        programmPdf(u, QStringLiteral("VSVendrak1"), [&] { return listen::offeneNachArtikel(u.db); });
    bericht("open_orders_by_article", offene,
            millis([&] { rohOffeneNachArtikel(db, u.ordner + QStringLiteral("/roh_offen.pdf")); }));

    const double mwst = programmPdf(u, QStringLiteral("VSVendrak4a"),
                                    [&] { return listen::vendraekeMitMwstDetail(u.db, maerz2020); });
    bericht("vat_detail_month", mwst,
            millis([&] { rohMwstDetail(db, u.ordner + QStringLiteral("/roh_mwst.pdf")); }));

    // The customers of one article over the ten years, up to its first page on the screen.
    const listen::Zeitraum zehnJahre{QStringLiteral("01.01.2015"), QStringLiteral("31.12.2024")};
    // Takes an article from the middle of the numbers: 1,000,000 articles give "A500001". It
    // follows the chosen size, so a smaller firm gets a smaller number.
    const QString artikel = QStringLiteral("A%1").arg(u.groesse.artikel / 2 + 1);
    // Showing the window and handling the pending events belong to the measured step, so the time
    // covers more than computing the list.
    std::printf("MS customers_of_article_first_page %.2f\n", millis([&] {
                    ReportContext kontext;
                    ListWindow fenster(
                        QStringLiteral("VSVendrak7"),
                        [&] { return listen::kundenDesArtikels(u.db, artikel, zehnJahre, formate); },
                        kontext);
                    fenster.load();
                    fenster.show();
                    QApplication::processEvents();
                }));
    // Sends the line out at once, so that it is not left in the buffer if a later case stops the
    // program.
    std::fflush(stdout);
}

// The value itself is not read: initializing it registers the group before main starts.
[[maybe_unused]] const bool registriert = registriereFaelle("lists", &listenFaelle);

} // namespace
} // namespace zv::bench
