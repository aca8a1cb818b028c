// Supplier-order printing: a supplier order of 1,000 positions printed to PDF through the default
// layout by the program's print run (report data read from the firm database, the shared list run,
// the engine) against QPdfWriter drawing the same texts directly; and one row moved in the supplier-
// order overview (the order's positions loaded; the preview follows after the move). Prints
// "RATIO order_pdf_1000 <program / raw>" (goal at most 2) and "MS overview_move <milliseconds>"
// (goal under 100 ms).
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
#include "schema/firm_database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace
{

const int Positionen = zv::bench::groesse(1000, 100);
const int Bestellungen = zv::bench::groesse(2000, 20);
constexpr int PositionenJeBestellung = 25;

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

QString cents(qint64 c)
{
    return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QChar('0'));
}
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
    ausfuehren(roh, "BEGIN");
    ausfuehren(roh,
               "INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) VALUES ('Zorbel Werkzeuge "
               "GmbH', 'Industriestraße 12', '70565', 'Stuttgart')");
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
        const int anzahl = b == 1 ? Positionen : PositionenJeBestellung;
        for (int pos = 1; pos <= anzahl; ++pos) {
            const QByteArray nr = artikelnummer(pos).toUtf8(), text = bezeichnung(pos).toUtf8(),
                             betrag = cents(netto(pos)).toUtf8();
            sqlite3_bind_text(position, 1, nr.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(position, 2, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(position, 3, betrag.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(position, 4, pos);
            sqlite3_bind_int(position, 5, b);
            sqlite3_step(position);
            sqlite3_reset(position);
        }
    }
    sqlite3_finalize(kopf);
    sqlite3_finalize(position);
    ausfuehren(roh, "COMMIT");
    zv::belege::ladeGespeichertePositionen(db, QStringLiteral("B-1"),
                                           zv::belege::Positionsablage::Lieferantenbestellungen);
}

// The program's print of the order: report data, the shared list run, the engine, into a PDF file.
void programmdruck(zv::db::Database& db, const QString& layout, const QString& pdf)
{
    zv::report::Job job;
    job.setAllowedTargets({QStringLiteral("PDF")});
    job.setExportParameter(QStringLiteral("PDF"), QStringLiteral("Export.File"), QFileInfo(pdf).fileName());
    job.setExportParameter(QStringLiteral("PDF"), QStringLiteral("Export.Path"),
                           QFileInfo(pdf).absolutePath() + "/");
    const zv::druck::BelegBerichtsdaten daten(db, QStringLiteral("B-1"), {QStringLiteral("Netto"), {}, {}},
                                              zv::druck::lieferantenbestellung());
    daten.definiereVorDemStart(job);
    const std::optional<QString> ziel = zv::druck::druckeListe(
        job, nullptr, daten, layout, {QStringLiteral("PDF"), QStringLiteral("Drucken"), false, {}});
    if (!ziel)
        std::fprintf(stderr, "the print did not end in order\n");
}

// QPdfWriter drawing the same texts: the letterhead, address and information block, the title, the
// table with its header on every page, carry-over lines, the totals and the closing texts.
void rohdruck(const QString& datei)
{
    QPdfWriter pdf(datei);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    const double k = 600 / 25.4;
    const auto mm = [k](double x, double y, double w, double h) {
        return QRectF(x * k, y * k, w * k, h * k);
    };
    using zv::report::FontSpec;
    const QFont gross = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 16, true});
    const QFont titel = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 14, true});
    const QFont kopf = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 8.5, true});
    const QFont zeile = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 9});
    const int links = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int rechts = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    const double spalten[] = {20, 30, 52, 126, 142, 156, 177, 188, 195};
    const char* titel8[] = {"Pos.",    "Ihre Art.-Nr.", "Bezeichnung", "Menge",
                            "Einheit", "Einzelpreis",   "USt %",       "Gesamt"};
    const QFont klein = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 7});
    const QFont fuss = zv::report::makeFont(FontSpec{QStringLiteral("Liberation Sans"), 8});
    // The rows of each page as the layout gives them: 26 under the address, 38 on the pages after.
    const int seiten = 1 + (Positionen - 26 + 37) / 38;
    qint64 summe = 0;
    int pos = 1, seite = 0;
    while (pos <= Positionen) {
        if (seite > 0)
            pdf.newPage();
        double y = 24;
        if (seite == 0) {
            p.setFont(gross);
            p.drawText(mm(110, 12, 85, 9), rechts, QStringLiteral("Zorbel Werkzeuge GmbH"));
            p.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 0.6 * k));
            p.drawLine(QPointF(20 * k, 33 * k), QPointF(195 * k, 33 * k));
            p.setPen(Qt::black);
            p.setFont(klein);
            p.drawText(mm(25, 47, 85, 4), links,
                       QStringLiteral("Zorbel Werkzeuge GmbH · Industriestraße 12 · 70565 Stuttgart"));
            p.setFont(zeile);
            p.drawText(mm(25, 55, 85, 35), links,
                       QStringLiteral("Stahlhandel Nord GmbH\nHafenstraße 4\nD- 20457 Hamburg"));
            p.drawText(mm(125, 52, 34, 40), links,
                       QStringLiteral("Bestell-Nr.:\nBestelldatum:\nBesteller:\nUnsere Kunden-Nr.:"));
            p.drawText(mm(159, 52, 36, 40), links, QStringLiteral("B-1\n01.01.2024\n\n"));
            p.setFont(titel);
            p.drawText(mm(20, 98, 175, 8), links, QStringLiteral("Bestellung Nr. B-1"));
            p.setFont(zeile);
            p.drawText(mm(20, 107, 175, 5), links,
                       QStringLiteral("Wir bestellen bei Ihnen zu den vereinbarten Bedingungen:"));
            y = 114;
        } else {
            p.setFont(kopf);
            p.drawText(mm(20, 12, 85, 6), links, QStringLiteral("Bestellung B-1"));
            p.drawLine(QPointF(20 * k, 19 * k), QPointF(195 * k, 19 * k));
        }
        p.fillRect(mm(20, y, 175, 6.5), QColor(0xdc, 0xe6, 0xf0));
        p.setFont(kopf);
        for (int s = 0; s < 8; ++s)
            p.drawText(mm(spalten[s], y + 0.5, spalten[s + 1] - spalten[s], 5.5),
                       s == 1 || s == 2 ? links : rechts, QString::fromUtf8(titel8[s]));
        y += 6.5;
        p.setFont(zeile);
        if (seite > 0) {
            p.drawText(mm(20, y, 168, 5), rechts, QStringLiteral("Übertrag netto ") + cents(summe));
            y += 5;
        }
        const int zeilen = seite == 0 ? 26 : 38;
        for (int i = 0; pos <= Positionen && i < zeilen; ++pos, ++i, y += 5) {
            const QString texte[] = {QString::number(pos),    artikelnummer(pos),    bezeichnung(pos),
                                     QStringLiteral("1,00"),  QStringLiteral("Stk"), cents(netto(pos)),
                                     QStringLiteral("19,00"), cents(netto(pos))};
            for (int s = 0; s < 8; ++s)
                p.drawText(mm(spalten[s], y, spalten[s + 1] - spalten[s], 5),
                           s == 1 || s == 2 ? links : rechts, texte[s]);
            summe += netto(pos);
        }
        p.drawText(
            mm(20, y, 168, 5), rechts,
            (pos <= Positionen ? QStringLiteral("Zwischensumme netto ") : QStringLiteral("Summe netto ")) +
                cents(summe));
        p.setFont(fuss);
        p.drawText(mm(125, 266, 70, 4), rechts, QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
        p.drawLine(QPointF(20 * k, 271 * k), QPointF(195 * k, 271 * k));
        p.setFont(klein);
        p.drawText(mm(20, 273, 55, 16), links,
                   QStringLiteral("Zorbel Werkzeuge GmbH\nIndustriestraße 12\n70565 Stuttgart"));
        p.drawText(mm(77, 273, 55, 16), links, QStringLiteral("Tel.\nFax"));
        p.drawText(mm(134, 273, 61, 16), links, QStringLiteral("Steuernr.  · USt-IdNr."));
        ++seite;
    }
    p.setFont(zeile);
    p.drawText(mm(20, 200, 175, 5), rechts, QStringLiteral("zzgl. Umsatzsteuer 2.345,68"));
    p.drawText(mm(20, 205, 175, 5), rechts, QStringLiteral("Bestellsumme EUR 14.691,35"));
    p.drawText(mm(20, 215, 175, 5), links, QStringLiteral("Zahlungsbedingung: 30 Tage netto"));
    p.drawText(
        mm(20, 222, 175, 10), links,
        QStringLiteral("Bitte bestätigen Sie uns die Bestellung mit dem Liefertermin und geben Sie bei "
                       "Lieferung und Rechnung unsere Bestellnummer B-1 an."));
    p.drawText(mm(20, 234, 175, 10), links, QStringLiteral("Mit freundlichen Grüßen"));
    p.drawText(mm(20, 262, 175, 5), links, QStringLiteral("Lieferbedingung: frei Haus"));
    p.end();
}

} // namespace

int main(int argc, char** argv)
{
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
    QFile::copy(QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath(QStringLiteral("Bestellung1.lst")), layout);

    const QString pdf = ordner.filePath(QStringLiteral("bestellung.pdf"));
    const double programm = millis([&] { programmdruck(db, layout, pdf); }, 3);
    const double roh = millis([&] { rohdruck(ordner.filePath(QStringLiteral("roh.pdf"))); }, 3);
    std::printf("MS order_pdf_1000 %.2f\n", programm);
    std::printf("MS order_pdf_1000_raw %.2f\n", roh);
    std::printf("RATIO order_pdf_1000 %.2f\n", roh > 0 ? programm / roh : 0.0);
    std::fflush(stdout);

    zv::View_LftBestellungen uebersicht;
    uebersicht.show();
    QApplication::processEvents();
    int zeile = 10;
    const double bewegen = millis([&] { uebersicht.sevgrid1->setCurrentRecordRow(++zeile); }, 7);
    QElapsedTimer vorschau;
    vorschau.start();
    QApplication::processEvents();
    std::printf("MS overview_move %.2f\n", bewegen);
    std::printf("MS overview_preview_after_move %.2f\n", double(vorschau.nsecsElapsed()) / 1e6);
    return 0;
}
