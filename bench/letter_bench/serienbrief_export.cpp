// Letters and the customer export on a firm of many customers: a serial letter of one page with 37
// data fields to 10,000 customers in one PDF against bare Qt filling a QTextDocument per customer and
// drawing it to one QPdfWriter ("INFO serial_10k_raw", not graded: the program lays out the letter
// editor's rich text with its field objects, fonts and page margins as pages of its own, which a
// plain QTextDocument does not draw alike: the bare side draws each customer's first 37 stored
// columns as plain text in Qt's default font), and the customer export of 1,000,000 customers against raw
// SQLite reading the same fields and writing the same lines through one buffer (the program reads each text
// cell in place into its line and writes the file in encoded pieces as it reads). Prints "MS <case>", "RATIO
// <case> <program / raw>", "MS <case>_raw". Goals: both at most 1.5.
#include "app/state/global_state.h"
#include "app/state/value_text.h"
#include "bench_bericht.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/brief_kunden.h"
#include "letters/editor/serienbrief.h"
#include "masterdata/customers/kunden_export.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"
#include "platform/print/paged_output.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"
#include "seiten_behalten.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace
{

int zahl(const char* name, int vorgabe)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : vorgabe;
}
// ZV_BENCH_BRIEFE and ZV_BENCH_KUNDEN set other numbers of customers.
const int Briefe = zahl("ZV_BENCH_BRIEFE", 10'000);
const int Kunden = zahl("ZV_BENCH_KUNDEN", 1'000'000);

const char* const Orte[] = {"Köln", "Bonn", "München", "Düsseldorf", "Aachen", "Würzburg", "Essen"};
const char* const Namen[] = {"Müller", "Schmidt", "Schneider", "Fischer",
                             "Weber",  "Meyer",   "Wagner",    "Becker"};

// Customers with every text field filled, in one transaction.
void fuelleKunden(zv::db::Database& db, int anzahl)
{
    sqlite3* roh = db.handle();
    zv::bench::ausfuehren(roh, "BEGIN");
    sqlite3_stmt* stmt = zv::bench::vorbereiten(
        roh,
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Zusatz, Strasse, Land, Plz, Ort, "
        "Telefon, E_Mail, Anrede, Briefanrede, Gruppe, Stichwort, LBestellung, Datum, Bemerkung, Statist1, "
        "Erfassungsdatum) VALUES (?1, ?2, ?3, 'Abteilung Einkauf', ?4, 'D', ?5, ?6, '0221 123456', "
        "'info@example.com', 'Herr', 'Sehr geehrter Herr', 'A', 'Stamm', '2020-03-05 00:00:00', "
        "'2021-01-02 00:00:00', 'Bemerkung mit ; und \"Zitat\"', 0, '2019-07-01 14:30:00')");
    for (int i = 0; i < anzahl; ++i) {
        const std::string nummer = "K" + std::to_string(100000 + i);
        const std::string name = std::string(Namen[i % 8]) + " " + std::to_string(i % 977);
        const std::string vorname = "Vorname" + std::to_string(i % 311);
        const std::string strasse = "Hauptstraße " + std::to_string(i % 200 + 1);
        const std::string plz = std::to_string(10000 + i % 89999);
        zv::bench::RohLesen::bindeText(stmt, 1, nummer);
        zv::bench::RohLesen::bindeText(stmt, 2, name);
        zv::bench::RohLesen::bindeText(stmt, 3, vorname);
        zv::bench::RohLesen::bindeText(stmt, 4, strasse);
        zv::bench::RohLesen::bindeText(stmt, 5, plz);
        zv::bench::RohLesen::bindeText(stmt, 6, Orte[i % 7]);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    zv::bench::ausfuehren(roh, "COMMIT");
}

double ms(const QElapsedTimer& uhr)
{
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The letter: a few lines of text around the 37 data fields, one page.
void schreibeBrief(zv::briefe::HighEdit& edit)
{
    const QStringList codes = zv::briefe::feldcodes();
    for (int i = 0; i <= zv::briefe::Letztes_Feld; ++i) {
        edit.DefineField(zv::briefe::kErsteFeldId + i, codes[i]);
    }
    QTextEdit& editor = edit.editor();
    editor.setFocus();
    for (int i = 0; i <= zv::briefe::Letztes_Feld; ++i) {
        editor.insertPlainText(QStringLiteral("%1: ").arg(i));
        edit.InsertField(zv::briefe::kErsteFeldId + i, codes[i]);
        editor.insertPlainText(i % 3 == 2 ? QStringLiteral("\n") : QStringLiteral("   "));
    }
    editor.insertPlainText(QStringLiteral("\nMit freundlichen Grüßen\n"));
}

// Bare Qt: per customer a QTextDocument with the same text and the values in place of the fields,
// drawn to one PDF writer.
double rohSerie(sqlite3* db, const QString& pdf)
{
    QElapsedTimer uhr;
    uhr.start();
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    QPainter painter(&writer);
    sqlite3_stmt* stmt =
        zv::bench::vorbereiten(db, "SELECT * FROM Kunden_Tabelle ORDER BY Name_Firma, Vorname, Ort, Strasse");
    bool erste = true;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QString text;
        for (int i = 0; i <= zv::briefe::Letztes_Feld; ++i) {
            const auto* wert = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            text += QStringLiteral("%1: ").arg(i) + (wert ? QString::fromUtf8(wert) : QString()) +
                    (i % 3 == 2 ? QStringLiteral("\n") : QStringLiteral("   "));
        }
        text += QStringLiteral("\nMit freundlichen Grüßen\n");
        QTextDocument dokument;
        dokument.setPlainText(text);
        dokument.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        if (!erste) {
            writer.newPage();
        }
        erste = false;
        dokument.drawContents(&painter);
    }
    sqlite3_finalize(stmt);
    painter.end();
    return ms(uhr);
}

// Raw SQLite and one buffer: the same chosen fields, the same separators, lines and encoding.
double rohExport(sqlite3* db, const char* pfad)
{
    QElapsedTimer uhr;
    uhr.start();
    sqlite3_stmt* stmt = zv::bench::vorbereiten(
        db,
        "SELECT Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, Telefon, Bemerkung FROM Kunden_Tabelle "
        "ORDER BY Name_Firma, Vorname, Ort, Strasse");
    std::string puffer = "Kundennummer;Name_Firma;Vorname;Strasse;Plz;Ort;Telefon;Bemerkung;\r\n";
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QString zeile;
        for (int i = 0; i < 8; ++i) {
            const auto* wert = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            QString text = wert ? QString::fromUtf8(wert) : QString();
            if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))) {
                text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
            }
            zeile += text + QLatin1Char(';');
        }
        zeile += QStringLiteral("\r\n");
        puffer += zeile.toLatin1().toStdString();
    }
    sqlite3_finalize(stmt);
    std::FILE* datei = std::fopen(pfad, "wb");
    std::fwrite(puffer.data(), 1, puffer.size(), datei);
    std::fclose(datei);
    return ms(uhr);
}

} // namespace

// The serial-letter and export cases; run by the letter bench's main.
void serienbriefUndExport()
{
    QTemporaryDir ordner;
    zv::ui::ScriptedResponder antworten;
    zv::GlobalState& g = zv::G();

    {
        g.FirmenDB = zv::schema::createFirmDatabase(ordner.filePath(QStringLiteral("briefe.mdb")));
        g.DB_Offen = true;
        zv::db::Database& db = g.FirmenDB.value();
        fuelleKunden(db, Briefe);
        zv::briefe::HighEdit edit;
        edit.resize(800, 600);
        schreibeBrief(edit);
        const QString pdf = ordner.filePath(QStringLiteral("serie.pdf"));
        QElapsedTimer uhr;
        uhr.start();
        {
            QPdfWriter writer(pdf);
            zv::print::PagedOutput ausgabe(writer);
            const zv::briefe::Serienauftrag auftrag{
                zv::RowSelection::filtered(zv::customerKind(), {},
                                           QStringLiteral("[Name_Firma],[Vorname],[Ort],[Strasse]")),
                {1, 1, 1},
                QStringLiteral("Serie")};
            const zv::briefe::Serienergebnis ergebnis =
                zv::briefe::druckeSerienbriefe(db, edit, auftrag, ausgabe);
            ausgabe.finish();
            if (ergebnis.briefe != Briefe) {
                std::fprintf(stderr, "%d letters printed of %d\n", ergebnis.briefe, Briefe);
                std::exit(1);
            }
        }
        const double programm = ms(uhr);
        const double roh = rohSerie(db.handle(), ordner.filePath(QStringLiteral("roh.pdf")));
        zv::bench::behalteSeiten(pdf, QStringLiteral("serial_10k"));
        zv::bench::behalteSeiten(ordner.filePath(QStringLiteral("roh.pdf")),
                                 QStringLiteral("serial_10k_raw"));
        zv::bench::ungleich("serial_10k", "a plain QTextDocument, not the letter's rich text and pages",
                            programm, roh);
        g.FirmenDB.reset();
    }

    {
        g.FirmenDB = zv::schema::createFirmDatabase(ordner.filePath(QStringLiteral("export.mdb")));
        zv::db::Database& db = g.FirmenDB.value();
        fuelleKunden(db, Kunden);
        std::array<bool, 101> felder{};
        for (int feld : {0, 1, 2, 4, 6, 7, 15, 36}) {
            felder[std::size_t(feld)] = true;
        }
        QElapsedTimer uhr;
        uhr.start();
        zv::kunden::schreibeKundenExport(
            db, ordner.filePath(QStringLiteral("kunden.txt")),
            QStringLiteral("Kundennummer;Name_Firma;Vorname;Strasse;Plz;Ort;Telefon;"
                           "Bemerkung;"),
            felder, QLatin1Char(';'));
        const double programm = ms(uhr);
        const double roh =
            rohExport(db.handle(), ordner.filePath(QStringLiteral("roh.txt")).toLocal8Bit().constData());
        zv::bench::bericht("export_1m", programm, roh);
        g.FirmenDB.reset();
    }
}
