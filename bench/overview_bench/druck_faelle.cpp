#include "druck_faelle.h"
#include "bench_bericht.h"

#include "app/global_state.h"
#include "documents/arbeitstabelle.h"
#include "platform/db/database.h"
#include "platform/report/report_types.h"
#include "platform/report/ui/job.h"
#include "printing/beleg_berichtsdaten.h"
#include "printing/belegliste.h"
#include "printing/listenlauf.h"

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
    if (druck::druckeSeitenUndZeilen(job, daten, {}) < 0 || job.end() < 0)
        std::fprintf(stderr, "print failed: %s\n", qPrintable(job.lastErrorText()));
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

// Raw QPdfWriter: a head of `kopf` texts on every page, then `spalten` columns of each row,
// `jeSeite` rows a page.
void schreibePdf(const QString& pdf, const std::vector<std::vector<QString>>& zeilen, int kopf, int jeSeite,
                 bool quer)
{
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter maler(&writer);
    maler.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    const double mm = 600 / 25.4;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int aufSeite = int(i % std::size_t(jeSeite));
        if (aufSeite == 0) {
            if (i > 0)
                writer.newPage();
            for (int k = 0; k < kopf; ++k)
                maler.drawText(QRectF(20 * mm, (10 + k * 4) * mm, 80 * mm, 4 * mm),
                               QStringLiteral("Kopfzeile %1").arg(k));
        }
        const std::vector<QString>& zeile = zeilen[i];
        const double y = (80 + aufSeite * 5) * mm;
        for (std::size_t c = 0; c < std::min<std::size_t>(zeile.size(), 9); ++c)
            maler.drawText(QRectF((20 + double(c) * 28) * mm, y, 27 * mm, 5 * mm), Qt::AlignLeft, zeile[c]);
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
    const auto schrift = [](double punkte, bool fett) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(punkte);
        font.setBold(fett);
        return font;
    };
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
        schreibePdf(rohPdf, lies(db.handle(), "SELECT * FROM Bestell_Tabelle ORDER BY Positionsnummer"), 25,
                    30, false);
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
