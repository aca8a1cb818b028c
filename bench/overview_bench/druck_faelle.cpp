#include "druck_faelle.h"
#include "bench_bericht.h"

#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"
#include "platform/db/database/database.h"
#include "platform/report/report_types.h"
#include "platform/report/ui/job.h"
#include "platform/report/ui/print_runs.h"
#include "printing/beleg_berichtsdaten.h"
#include "printing/belegliste.h"
#include "printing/listendruck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace zv::bench
{
namespace
{

constexpr const char* Rechnung = "1000000";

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
    QFile::remove(ziel);
    QFile::copy(QStringLiteral(ZV_LAYOUT_DIR "/") + name, ziel);
    return ziel;
}

// The program: the data through the shared page and row loop of the prints into a PDF file.
void druckeAlsPdf(const druck::Listendaten& daten, const QString& layout, const QString& pdf)
{
    report::Job job;
    job.setAllowedTargets({report::target::Pdf});
    daten.definiereVorDemStart(job);
    job.start(report::ProjectKind::List, layout, report::PrintMode::ChosenByUser);
    job.setTarget(report::target::Pdf);
    const QFileInfo datei(pdf);
    job.setExportParameter(report::target::Pdf, report::exportparam::File, datei.fileName());
    job.setExportParameter(report::target::Pdf, report::exportparam::Path, datei.absolutePath() + QChar('/'));
    if (report::printListRows(job, druck::zeilenVon(daten), {}) < 0 || job.end() < 0)
        std::fprintf(stderr, "print failed: %s\n", qPrintable(job.lastErrorText()));
}

// The layouts' font at a size, plain or bold.
QFont schrift(double punkte, bool fett)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

// Raw SQLite: every column of every row of a query, as texts.
std::vector<std::vector<QString>> lies(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    std::vector<std::vector<QString>> zeilen;
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<QString> zeile;
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            zeile.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
        zeilen.push_back(std::move(zeile));
    }
    sqlite3_finalize(s);
    return zeilen;
}

// Raw QPdfWriter drawing as many texts in the same fonts as "Rechnung1.lst" draws, on as many pages:
// on each page the firm's name (16 pt bold) and addition (9 pt, two lines), the page number (8 pt),
// the three footer blocks (7 pt), a line and the table's head (a filled box and eight
// titles, 8.5 pt bold); on the first page the sender line (6.5 pt), the address (10 pt, four lines),
// the information labels and values (8.5 pt and 8.5 pt bold, five lines each), the title (14 pt bold),
// the introduction (9.5 pt) and a line; on the others the short head (9 pt bold), a line and the
// carry-over line of two texts (9 pt bold); 27 rows of eight texts (9 pt) on the first page and 44 on
// the others; the carry-over line at the bottom but on the last page, which ends with the three
// total lines and the closing text instead. (It drew one font only, 25 texts a head and 30 rows a
// page, so that it embedded one font less than the layout and drew other texts on other pages.)
void schreibeRechnungPdf(const QString& pdf, const std::vector<std::vector<QString>>& zeilen)
{
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter maler(&writer);
    const double mm = 600 / 25.4;
    const QFont* gesetzt = nullptr;
    const auto text = [&](const QFont& font, double x, double y, double breite, double hoehe,
                          const QString& inhalt) {
        if (gesetzt != &font) {
            maler.setFont(font);
            gesetzt = &font;
        }
        maler.drawText(QRectF(x * mm, y * mm, breite * mm, hoehe * mm), Qt::AlignLeft | Qt::TextWordWrap,
                       inhalt);
    };
    const auto linie = [&](double y) { maler.drawLine(QPointF(20 * mm, y * mm), QPointF(195 * mm, y * mm)); };
    const QFont zeile = schrift(9, false), zeileFett = schrift(9, true), kopf = schrift(8.5, true),
                fuss = schrift(7, false), firma = schrift(16, true), seitenzahl = schrift(8, false),
                absender = schrift(6.5, false), anschrift = schrift(10, false), info = schrift(8.5, false),
                titelzeile = schrift(14, true), fliesstext = schrift(9.5, false);
    const auto zweiTexte = [&](double y, const QFont& font, const QString& erster) {
        text(font, 21, y, 150, 5, erster);
        text(font, 172, y, 22, 5, QStringLiteral("1.234,56"));
    };
    const QString titel[] = {QStringLiteral("Pos."),        QStringLiteral("Art.-Nr."),
                             QStringLiteral("Bezeichnung"), QStringLiteral("Menge"),
                             QStringLiteral("Einheit"),     QStringLiteral("Einzelpreis"),
                             QStringLiteral("USt %"),       QStringLiteral("Gesamt")};
    constexpr std::size_t ersteSeite = 27, folgende = 44;
    const int seiten =
        zeilen.size() <= ersteSeite ? 1 : 1 + int((zeilen.size() - ersteSeite + folgende - 1) / folgende);
    std::size_t von = 0;
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0)
            writer.newPage();
        text(firma, 110, 12, 85, 9, QStringLiteral("Zorbel Handel"));
        text(zeile, 110, 21, 85, 10, QString());
        text(seitenzahl, 125, 266, 70, 5, QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
        linie(271);
        text(fuss, 20, 273, 55, 14, QStringLiteral("Zorbel Handel"));
        text(fuss, 77, 273, 55, 14, QString());
        text(fuss, 134, 273, 61, 14, QString());
        double y = 114;
        if (seite == 0) {
            linie(33);
            text(absender, 25, 47, 85, 4, QStringLiteral("Zorbel Handel · ·"));
            text(anschrift, 25, 55, 85, 25, QStringLiteral("Muster GmbH\nHauptstr. 1\n50667 Köln"));
            text(info, 125, 52, 34, 25,
                 QStringLiteral(
                     "Rechnungs-Nr.:\nRechnungsdatum:\nLeistungsdatum:\nBestelldatum:\nKundennummer:"));
            text(kopf, 159, 52, 36, 25, QStringLiteral("1000000\n01.01.2015\n01.01.2015\n\nK1"));
            text(titelzeile, 20, 98, 175, 8, QStringLiteral("Rechnung Nr. 1000000"));
            text(fliesstext, 20, 107, 175, 6,
                 QStringLiteral("Für unsere Lieferungen und Leistungen berechnen wir Ihnen:"));
        } else {
            text(zeileFett, 20, 12, 85, 6, QStringLiteral("Rechnung 1000000"));
            linie(19);
            y = 24;
        }
        maler.fillRect(QRectF(20 * mm, y * mm, 175 * mm, 6.5 * mm), QColor(0xdc, 0xe6, 0xf0));
        for (int c = 0; c < 8; ++c)
            text(kopf, 21 + c * 22, y + 1, 20, 5, titel[c]);
        y += 6.5;
        if (seite > 0) {
            zweiTexte(y, zeileFett, QStringLiteral("Übertrag netto"));
            y += 5;
        }
        const std::size_t bis = std::min(zeilen.size(), von + (seite == 0 ? ersteSeite : folgende));
        for (std::size_t i = von; i < bis; ++i, y += 5) {
            const std::vector<QString>& werte = zeilen[i];
            for (std::size_t c = 0; c < std::min<std::size_t>(werte.size(), 8); ++c)
                text(zeile, 21 + double(c) * 22, y, 21, 5, werte[c]);
        }
        if (seite + 1 < seiten) {
            zweiTexte(y, zeileFett, QStringLiteral("Zwischensumme netto"));
        } else {
            zweiTexte(y, zeileFett, QStringLiteral("Summe netto"));
            zweiTexte(y + 5, zeile, QStringLiteral("zzgl. 19 % USt auf 2.000,00"));
            zweiTexte(y + 10, zeileFett, QStringLiteral("Rechnungsbetrag EUR"));
            text(fliesstext, 20, y + 18, 175, 6, QStringLiteral("Vielen Dank für Ihren Auftrag."));
        }
        von = bis;
    }
}

// Raw QPdfWriter drawing as many texts in the same fonts as "Belegliste.lst" draws: on each page
// the title (15 pt bold), page number and print date (9 pt) and the note at the foot (7.5 pt), the
// nine column titles (8.5 pt bold), the carry-over line of four texts (bold) at the top from the
// second page and at the bottom, `jeSeite` rows of nine texts (8.5 pt) on the first page and one
// less on the others; the last page ends with the two total lines instead.
void schreibeListenPdf(const QString& pdf, const std::vector<std::vector<QString>>& zeilen, int jeSeite)
{
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter maler(&writer);
    const double mm = 600 / 25.4;
    const QFont titel = schrift(15, true), klein = schrift(9, false), fuss = schrift(7.5, false),
                kopf = schrift(8.5, true), zeile = schrift(8.5, false);
    const auto text = [&](double x, double y, double breite, const QString& inhalt) {
        maler.drawText(QRectF(x * mm, y * mm, breite * mm, 4 * mm), Qt::AlignLeft, inhalt);
    };
    const auto vierTexte = [&](double y, const QString& erster) {
        maler.setFont(kopf);
        text(18, y, 150, erster);
        for (int c = 0; c < 3; ++c)
            text(212 + c * 26, y, 24, QStringLiteral("1.234,56"));
    };
    // Later pages hold one row less: the carry-over line at the top takes its place.
    const std::size_t folgend = std::size_t(jeSeite - 1);
    const int seiten = zeilen.size() <= std::size_t(jeSeite)
                           ? 1
                           : 1 + int((zeilen.size() - std::size_t(jeSeite) + folgend - 1) / folgend);
    std::size_t von = 0;
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0)
            writer.newPage();
        maler.setFont(titel);
        text(17, 12, 180, QStringLiteral("Rechnungen 2024"));
        maler.setFont(klein);
        text(200, 12, 80, QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
        text(200, 17, 80, QStringLiteral("Druckdatum 01.01.2025"));
        maler.setFont(fuss);
        text(17, 196, 263, QStringLiteral("Beträge in der Währung der Belege"));
        maler.setFont(kopf);
        for (int c = 0; c < 9; ++c)
            text(18 + c * 29, 29, 27, QStringLiteral("Spalte %1").arg(c));
        double y = 34;
        if (seite > 0) {
            vierTexte(y, QStringLiteral("Übertrag"));
            y += 5;
        }
        maler.setFont(zeile);
        const std::size_t bis = std::min(zeilen.size(), von + (seite == 0 ? std::size_t(jeSeite) : folgend));
        for (std::size_t i = von; i < bis; ++i, y += 5) {
            const std::vector<QString>& werte = zeilen[i];
            for (std::size_t c = 0; c < std::min<std::size_t>(werte.size(), 9); ++c)
                text(18 + double(c) * 29, y, 27, werte[c]);
        }
        if (seite + 1 < seiten) {
            vierTexte(y, QStringLiteral("Zwischensumme"));
        } else {
            vierTexte(y, QStringLiteral("Summe"));
            vierTexte(y + 5, QStringLiteral("davon offen"));
        }
        von = bis;
    }
}

} // namespace

void fallBelegDrucken(db::Database& db, const QString& programmordner)
{
    const QString layout = kopiereLayout(QStringLiteral("Rechnung1.lst"), programmordner);
    belege::richteArbeitstabelleEin(db);
    belege::leereArbeitstabelle(db);
    for (int p = 1; p <= 100; ++p)
        db.execute(
            QStringLiteral("INSERT INTO Bestell_Tabelle (Positionsnummer, Bestellnummer, Bezeichnung, Menge, "
                           "Maßeinheit, Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, "
                           "Typ) VALUES (?, 'A-1', ?, '2', 'Stk', '10,00', '19', '20,00', '23,80', 'S')"),
            {p, QStringLiteral("Schraube %1").arg(p)});
    const GlobalState& g = G();
    const QString pdf = QDir(programmordner).filePath(QStringLiteral("Rechnung.pdf"));
    const double programm = millis(5, [&] {
        const druck::BelegBerichtsdaten daten(db, QString::fromLatin1(Rechnung),
                                              {g.Fakturierungsart, g.Format_Preis, g.Akt_Werbetext});
        druckeAlsPdf(daten, layout, pdf);
    });
    const QString rohPdf = QDir(programmordner).filePath(QStringLiteral("Rechnung_roh.pdf"));
    const double roh = millis(5, [&] {
        lies(db.handle(), "SELECT * FROM Firmendaten_Tabelle LIMIT 1");
        lies(db.handle(), "SELECT * FROM Rechnung_Tabelle WHERE Rechnungsnummer = '1000000'");
        // Every field of the positions, as the program reads them, and the eight the layout shows first.
        schreibeRechnungPdf(rohPdf,
                            lies(db.handle(),
                                 "SELECT Positionsnummer, Bestellnummer, Bezeichnung, Menge, Maßeinheit, "
                                 "Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, * FROM Bestell_Tabelle "
                                 "ORDER BY Positionsnummer"));
    });
    bericht("print_invoice_100", programm, roh);
}

void fallBeleglisteDrucken(db::Database& db, const QString& programmordner)
{
    const QString layout = kopiereLayout(QStringLiteral("Belegliste.lst"), programmordner);
    const QString pdf = QDir(programmordner).filePath(QStringLiteral("Belegliste.pdf"));
    const double programm = millis(1, [&] {
        const druck::Beleglistendaten daten(db, {QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"),
                                                 2, 3, QStringLiteral("Rechnungen 2024")});
        druckeAlsPdf(daten, layout, pdf);
    });
    const QString rohPdf = QDir(programmordner).filePath(QStringLiteral("Belegliste_roh.pdf"));
    const double roh = millis(1, [&] {
        schreibeListenPdf(rohPdf,
                          lies(db.handle(),
                               "SELECT Rechnungsdatum, Rechnungsnummer, Kundennummer, Name_Firma, Plz, Ort, "
                               "Bezahlt, SummeNetto, SummeBrutto FROM Rechnung_Tabelle WHERE VendrakArt = 2 "
                               "AND R_SortDatum >= 20240101 AND R_SortDatum <= 20241231 ORDER BY "
                               "Rechnungsdatum, rowid"),
                          30);
    });
    bericht("print_list_year", programm, roh);
}

} // namespace zv::bench
