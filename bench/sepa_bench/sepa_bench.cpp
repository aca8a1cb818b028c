// The SEPA side of the bank transfers on a firm of 1,000,000 documents (100,000 of them open invoices
// of one year, of 50,000 customers with their bank data): a payment list of 100,000 rows written as
// a SEPA credit-transfer file against a bare QXmlStreamWriter loop writing the same elements from the
// same SQLite rows ("RATIO sepa_file_100k", goal at most 1.5; the median of three runs of each, taken
// in turn, as the machine's load varies), the status bar's total of that list after
// one save ("MS list_total", goal under 100 ms), all open invoices of the year taken into the list
// ("MS takeover_all", goal under 5 s) and the hand-pick grid showing its first rows
// ("MS takeover_grid_open", goal under 100 ms).
#include "app/state/global_state.h"
#include "banking/sepa/DTAAdrInp.h"
#include "banking/sepa/PrintAusw2.h"
#include "banking/sepa/rechnungsuebernahme.h"
#include "banking/sepa/sepa_lauf.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "median.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"
#include "schema/own_tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::ausfuehren;

// Times a single run, including the destruction of whatever the step creates. Cases that need
// several runs repeat the call themselves.
double millis(const std::function<void()>& schritt)
{
    QElapsedTimer uhr;
    uhr.start();
    schritt();
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The sizes: documents of the year, customers with bank data, rows of the payment list.
const int Dokumente = zv::bench::groesse(1000000, 1000);
// The documents take their customer as i % Kunden, so each number they use has a row in
// Kunden_Tabelle. With 50,000 customers the last digit of i is kept, so the open invoices (i % 10
// = 1) fall on the 5000 customers whose number ends in 1, 20 each.
const int Kunden = zv::bench::groesse(50000, 50);
const int Zahlungen = zv::bench::groesse(100000, 100);

// Each table is filled by one statement that counts with a recursive query, all in one
// transaction. The dates run from day 0 to day 365 of 2024, a leap year, so they reach exactly
// from 1 January to 31 December. R_SortDatum holds the same day as a number, such as 20240101.
void fuelleFirma(sqlite3* db)
{
    const std::string dokumente = std::to_string(Dokumente);
    const std::string kunden = std::to_string(Kunden);
    const std::string zahlungen = std::to_string(Zahlungen);
    ausfuehren(db, "BEGIN");
    // One year of documents; every tenth an open invoice.
    ausfuehren(
        db, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + dokumente +
             ") "
             "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
             "Kundennummer, Anschrift1, Anschrift3, Anschrift4, SummeBrutto, R_SortDatum, Lieferbedingung) "
             "SELECT 2, CASE WHEN i % 10 = 1 THEN 0 ELSE 1 END, "
             "date('2024-01-01', '+' || (i % 366) || ' days') || ' 00:00:00', printf('%07d', i), "
             "printf('K%06d', i % " +
             kunden +
             "), 'Kunde ' || i, 'Lindenweg ' || (i % 200), '10115 Berlin', '119,00', "
             "CAST(strftime('%Y%m%d', date('2024-01-01', '+' || (i % 366) || ' days')) AS INTEGER), "
             "'Frei Haus' FROM n")
                .c_str());
    // Counts from 0 to Kunden - 1, because those are the values i % Kunden can take: K000000 to
    // K049999.
    ausfuehren(db,
               ("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + kunden +
                " - 1) INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Kontoinhaber, IBAN, BIC, Bank) "
                "SELECT printf('K%06d', i), 'Kunde ' || i, 'Kunde ' || i, 'DE02120300000000202051', "
                "'BYLADEM1001', 'Deutsche Kreditbank' FROM n")
                   .c_str());
    // Amounts are stored as text with a decimal comma, as both writers have to convert them: row
    // 1234 gets "234,34".
    ausfuehren(db, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + zahlungen +
                    ") INSERT INTO DTA_Erfassung_Tabelle (Empf_Vendr, IBAN, BIC, Bank, Betrag, Verwzweck1, "
                    "Verwzweck2) SELECT 'Empfänger ' || i, 'DE02120300000000202051', 'BYLADEM1001', 'DKB', "
                    "printf('%d,%02d', i % 1000, i % 100), 'Rechnung ' || i, NULL FROM n")
                       .c_str());
    ausfuehren(db, "COMMIT");
}

// The same elements as the program's file, written from the same rows by a bare loop.
void bareDatei(sqlite3* db, const QString& pfad)
{
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&datei);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Document"));
    xml.writeStartElement(QStringLiteral("CstmrCdtTrfInitn"));
    xml.writeStartElement(QStringLiteral("PmtInf"));
    // The columns are read by position below: 0 is the name, 1 the IBAN, 2 the BIC, 3 the amount
    // and 4 the first purpose line.
    sqlite3_stmt* s = zv::bench::vorbereiten(
        db, "SELECT Empf_Vendr, IBAN, BIC, Betrag, Verwzweck1, Verwzweck2 FROM DTA_Erfassung_Tabelle");
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // SQLite's text pointer is valid only until the next step; fromUtf8() makes a copy, so the
        // strings can outlast it.
        const auto text = [s](int c) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
        };
        QString betrag = text(3);
        // The dots must go first: "1.234,50" becomes "1234,50" and then "1234.50". In the other
        // order the new decimal point would be removed as well.
        betrag.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        xml.writeStartElement(QStringLiteral("CdtTrfTxInf"));
        xml.writeStartElement(QStringLiteral("PmtId"));
        // Numbers from 1, padded to at least five digits: 00001, and 100000 in full for the last
        // row of the large list.
        xml.writeTextElement(QStringLiteral("EndToEndId"),
                             QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0')));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Amt"));
        xml.writeStartElement(QStringLiteral("InstdAmt"));
        xml.writeAttribute(QStringLiteral("Ccy"), QStringLiteral("EUR"));
        xml.writeCharacters(betrag);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("CdtrAgt"));
        xml.writeStartElement(QStringLiteral("FinInstnId"));
        xml.writeTextElement(QStringLiteral("BICFI"), text(2));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Cdtr"));
        xml.writeTextElement(QStringLiteral("Nm"), text(0));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("CdtrAcct"));
        xml.writeStartElement(QStringLiteral("Id"));
        xml.writeTextElement(QStringLiteral("IBAN"), text(1));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("RmtInf"));
        // The word added here is the one main() puts into the head data; the two should change
        // together so that both files carry texts of like length.
        xml.writeTextElement(QStringLiteral("Ustrd"), text(4) + QStringLiteral(" Dezember"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    sqlite3_finalize(s);
    // Closes PmtInf, CstmrCdtTrfInitn and Document, which are still open. The file itself is
    // flushed and closed when datei is destroyed on return, so that falls within the measured
    // time.
    xml.writeEndDocument();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"takeover_grid_open"});
    zv::bench::schritte({"list_total"});
    zv::ui::ScriptedResponder antworten;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Firma.mdb"));
    {
        // The block ends this connection's life before the file is opened again for the
        // measurements.
        zv::db::Database neu = zv::schema::createFirmDatabase(pfad);
        zv::schema::updateOwnTables(neu);
    }
    zv::GlobalState& g = zv::G();
    // The windows below are not handed a database, so the global state is filled before the first
    // of them is created.
    g.AppPfad = ordner.path();
    g.FirmenDB = zv::db::Database::open(pfad);
    g.DB_Offen = true;
    zv::db::Database& db = *g.FirmenDB;
    fuelleFirma(db.handle());
    std::printf("documents %d, open %d, payment list %d\n", Dokumente, Dokumente / 10, Zahlungen);

    zv::sepa::Kopfdaten kopf;
    kopf.text1 = {QStringLiteral("Zorbel GmbH"),
                  QStringLiteral("Zorbel GmbH"),
                  QStringLiteral("DE89370400440532013000"),
                  QStringLiteral("COBADEFFXXX"),
                  QStringLiteral("Sammler"),
                  QStringLiteral("17.12.2026"),
                  QStringLiteral("21.12.2026"),
                  QStringLiteral("Rechnung"),
                  QStringLiteral("Dezember"),
                  QString()};
    kopf.lastschrift = false;
    kopf.ordner = ordner.path();
    qint64 geschrieben = 0;
    std::vector<double> programm;
    std::vector<double> bare;
    // The program and the bare loop take turns on the same unchanged table, so a busy moment of
    // the machine is less likely to hit one side only.
    for (int lauf = 0; lauf < 3; ++lauf) {
        programm.push_back(
            millis([&] { geschrieben = zv::sepa::erstelleSepaDatei(db, kopf).summe.paymentsWritten; }));
        bare.push_back(millis([&] { bareDatei(db.handle(), ordner.filePath(QStringLiteral("bare.xml"))); }));
    }
    zv::bench::bericht("sepa_file_100k", zv::bench::median(programm), zv::bench::median(bare));
    std::printf("INFO sepa_file_100k payments written %lld\n", static_cast<long long>(geschrieben));

    {
        zv::banking::DTAAdrInp liste;
        // A sixth step would change what is measured: the new entry is begun, filled, saved and
        // closed outside the clock, and only the sum over the list is timed. The row is added
        // after the file runs, so those work on the generated rows alone.
        liste.AddDaten();
        const char* werte[] = {"Neu", "BYLADEM1001", "DKB", "DE02120300000000202051", "12,50"};
        for (int i = 0; i < 5; ++i)
            liste.sevText1(i)->setText(QString::fromUtf8(werte[i]));
        liste.SaveDaten();
        liste.CancelDaten();
        const double summe = millis([&] { liste.Berechne_Gesamtsumme(); });
        std::printf("MS list_total %.2f\n", summe);
        std::printf("INFO list_total %s, %s\n", qPrintable(liste.DSatzPanel()),
                    qPrintable(liste.BetragPanel()));
    }

    // The takeover starts from an empty list, so this must come after the file and the total have
    // been measured.
    db.execute(QStringLiteral("DELETE FROM DTA_Erfassung_Tabelle"));
    zv::uebernahme::Ergebnis ergebnis;
    // The bounds are written like R_SortDatum and span the whole year of the generated documents,
    // so no open invoice falls outside them.
    const double alle = millis([&] {
        ergebnis = zv::uebernahme::uebertrageAlle(
            db, {QStringLiteral("20240101"), QStringLiteral("20241231"), std::nullopt},
            QStringLiteral("Beitrag"), QString());
    });
    std::printf("MS takeover_all %.2f\n", alle);
    std::printf("INFO takeover_all rows %d\n", ergebnis.uebertragen);

    const double raster = millis([&] {
        zv::banking::PrintAusw2 auswahl(QStringLiteral("20240101"), QStringLiteral("20241231"), QString(),
                                        QString());
        auswahl.show();
        // show() alone leaves events waiting in the queue; handling them here brings the window's
        // first painting into the measured time.
        QApplication::processEvents();
        std::printf("INFO takeover_grid_open rows %d\n", auswahl.sevgrid1()->gridModel().rowCount());
    });
    std::printf("MS takeover_grid_open %.2f\n", raster);
    return 0;
}
