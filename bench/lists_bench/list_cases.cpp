// The cases of the lists: four lists to PDF against the raw side, and the first page of the
// customers of one article.
#include "bench_bericht.h"
#include "bench_firma.h"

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
    return millis([&] {
        ReportContext kontext;
        ListWindow bericht(fenster, std::move(rechnung), kontext);
        bericht.load();
        canvas::writePdf(bericht.vp().document(),
                         u.ordner + QStringLiteral("/") + fenster + QStringLiteral(".pdf"));
    });
}

// The raw side's drawing: the rows' cells side by side with QPdfWriter, a new page when one is full.
class RohPdf
{
  public:
    explicit RohPdf(const QString& datei) : schreiber_(datei), maler_(&schreiber_)
    {
        maler_.setFont(QFont(QStringLiteral("Cambria"), 9));
        zeile_ = schreiber_.resolution() / 6;
        y_ = zeile_ * 10;
    }
    void zeile(const QStringList& zellen)
    {
        int x = 0;
        const int breite = schreiber_.width() / std::max<int>(1, int(zellen.size()));
        for (const QString& z : zellen) {
            maler_.drawText(x, y_, z);
            x += breite;
        }
        y_ += zeile_;
        if (y_ > schreiber_.height() - zeile_ * 3) {
            schreiber_.newPage();
            y_ = zeile_ * 3;
        }
    }

  private:
    QPdfWriter schreiber_;
    QPainter maler_;
    int zeile_ = 0;
    int y_ = 0;
};

QString spalte(sqlite3_stmt* s, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return text ? QString::fromUtf8(text) : QStringLiteral(" ");
}

// A number text with a decimal comma and thousands points as a double.
double zahl(sqlite3_stmt* s, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    if (!text)
        return 0;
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
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(wert, 'f', 2);
}

sqlite3_stmt* vorbereiten(sqlite3* db, const char* sql, const std::vector<std::string>& werte)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    for (std::size_t i = 0; i < werte.size(); ++i)
        sqlite3_bind_text(s, int(i + 1), werte[i].c_str(), -1, SQLITE_TRANSIENT);
    return s;
}

// ---- The raw sides ----

void rohKundenumsatz(sqlite3* db, const QString& datei)
{
    // The gross totals of the period's documents from their positions, as the program takes them.
    std::unordered_map<std::string, double> brutto;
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
        if (beleg != brutto.end())
            beleg->second += zahl(p, 1);
    }
    sqlite3_finalize(p);
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT k.rowid, k.Kundennummer, k.Name_Firma, k.Vorname, k.Strasse, k.Ort, d.Rechnungsnummer FROM "
        "Rechnung_Tabelle d JOIN Kunden_Tabelle k ON k.Kundennummer = d.Kundennummer WHERE d.VendrakArt = 2 "
        "AND "
        "d.R_SortDatum >= ?1 AND d.R_SortDatum <= ?2 AND d.SummeBrutto IS NOT NULL ORDER BY k.Kundennummer, "
        "k.rowid",
        {"20200101", "20201231"});
    RohPdf pdf(datei);
    double gesamt = 0;
    sqlite3_int64 letzte = -1;
    QStringList kunde;
    double umsatz = 0;
    const auto abschliessen = [&] {
        if (letzte >= 0 && umsatz != 0) {
            gesamt += umsatz;
            pdf.zeile(kunde << geld(umsatz));
        }
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (sqlite3_column_int64(s, 0) != letzte) {
            abschliessen();
            letzte = sqlite3_column_int64(s, 0);
            kunde = QStringList{spalte(s, 1), spalte(s, 2) + QStringLiteral(", ") + spalte(s, 3),
                                spalte(s, 4), spalte(s, 5)};
            umsatz = 0;
        }
        const auto* nummer = reinterpret_cast<const char*>(sqlite3_column_text(s, 6));
        if (nummer) {
            const auto beleg = brutto.find(nummer);
            if (beleg != brutto.end())
                umsatz += beleg->second;
        }
    }
    abschliessen();
    pdf.zeile({QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)});
    sqlite3_finalize(s);
}

void rohArtikelUmsatz(sqlite3* db, const QString& datei)
{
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
    std::vector<Summe> summen;
    sqlite3_int64 letzte = -1;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (summen.empty() || sqlite3_column_int64(s, 0) != letzte) {
            letzte = sqlite3_column_int64(s, 0);
            summen.push_back({spalte(s, 1), spalte(s, 2)});
        }
        summen.back().menge += zahl(s, 3);
        summen.back().netto += zahl(s, 4);
        summen.back().brutto += zahl(s, 5);
    }
    sqlite3_finalize(s);
    std::stable_sort(summen.begin(), summen.end(),
                     [](const Summe& a, const Summe& b) { return a.netto > b.netto; });
    RohPdf pdf(datei);
    for (const Summe& z : summen)
        pdf.zeile({z.nummer, z.name, geld(z.netto), geld(z.brutto), geld(z.menge)});
}

void rohOffeneNachArtikel(sqlite3* db, const QString& datei)
{
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT p.Bezeichnung, p.Rechnungsnummer, d.Rechnungsdatum, p.Menge, p.Gesamtpreis_Brutto, "
        "d.Name_Firma, "
        "d.Kundennummer FROM Gesamt_Bestell_Tabelle p JOIN Rechnung_Tabelle d ON d.Rechnungsnummer = "
        "p.Rechnungsnummer WHERE d.VendrakArt = 2 AND d.Bezahlt = 0 ORDER BY p.Bezeichnung, p.rowid",
        {});
    RohPdf pdf(datei);
    double gesamt = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const double b = zahl(s, 4);
        gesamt += b;
        const QString datum = spalte(s, 2);
        pdf.zeile({spalte(s, 0), spalte(s, 1),
                   datum.mid(8, 2) + QLatin1Char('.') + datum.mid(5, 2) + QLatin1Char('.') + datum.left(4),
                   spalte(s, 3), geld(b), spalte(s, 5) + QStringLiteral(" / ") + spalte(s, 6)});
    }
    pdf.zeile({QStringLiteral("Gesamt-Betrag: ") + geld(gesamt)});
    sqlite3_finalize(s);
}

void rohMwstDetail(sqlite3* db, const QString& datei)
{
    sqlite3_stmt* s = vorbereiten(
        db,
        "SELECT d.rowid, d.Name_Firma, d.Vorname, d.Rechnungsnummer, d.Rechnungsdatum, p.MwSt_Prozent, "
        "p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto FROM Rechnung_Tabelle d LEFT JOIN Gesamt_Bestell_Tabelle "
        "p ON "
        "p.Rechnungsnummer = d.Rechnungsnummer WHERE d.VendrakArt = 2 AND d.R_SortDatum >= ?1 AND "
        "d.R_SortDatum <= "
        "?2 ORDER BY d.Rechnungsdatum, d.Rechnungsnummer, d.Name_Firma, d.rowid, p.rowid",
        {"20200301", "20200331"});
    RohPdf pdf(datei);
    sqlite3_int64 letzte = -1;
    QStringList beleg;
    double summen[3] = {0, 0, 0};
    double gesamt[3] = {0, 0, 0};
    const auto abschliessen = [&] {
        if (letzte < 0)
            return;
        pdf.zeile(beleg << geld(summen[0]) << geld(summen[1]) << geld(summen[2]));
        for (int i = 0; i < 3; ++i)
            gesamt[i] += summen[i];
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (sqlite3_column_int64(s, 0) != letzte) {
            abschliessen();
            letzte = sqlite3_column_int64(s, 0);
            const QString datum = spalte(s, 4);
            beleg = QStringList{spalte(s, 1) + QLatin1Char(' ') + spalte(s, 2), spalte(s, 3),
                                datum.mid(8, 2) + QLatin1Char('.') + datum.mid(5, 2) + QLatin1Char('.') +
                                    datum.left(4)};
            summen[0] = summen[1] = summen[2] = 0;
        }
        if (sqlite3_column_type(s, 6) == SQLITE_NULL || sqlite3_column_type(s, 7) == SQLITE_NULL)
            continue;
        const QString satz = spalte(s, 5);
        const int i = satz == QLatin1String("19,00") ? 0 : satz == QLatin1String("7,00") ? 1 : 2;
        summen[i] += zahl(s, 7) - zahl(s, 6);
    }
    abschliessen();
    pdf.zeile({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), geld(gesamt[0]),
               geld(gesamt[1]), geld(gesamt[2])});
    sqlite3_finalize(s);
}

void listenFaelle(Umgebung& u)
{
    sqlite3* db = u.db.handle();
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
    const QString artikel = QStringLiteral("A%1").arg(u.groesse.artikel / 2 + 1);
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
    std::fflush(stdout);
}

[[maybe_unused]] const bool registriert = registriereFaelle("lists", &listenFaelle);

} // namespace
} // namespace zv::bench
