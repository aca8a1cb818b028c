// The new business year of a firm of 1,000,000 rows (100,000 customers, 100,000 articles, 50,000
// documents with 700,000 positions, 20,000 suppliers with 5,000 orders of 25,000 positions, a few
// small tables): the program's carry-over with the documents ("MS new_year_1m"), against ATTACH of
// the old file and one INSERT … SELECT per table in the same order in one transaction on the same
// kind of new file with the same page cache ("RATIO new_year_1m", goal at most 1.5, under 30 s), and
// the memory the process holds at its peak before and after the program's run (flat: the copy
// streams).
// The old firm is built once into /tmp/zv_exchange_bench and reused by later runs.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "exchange/migration/ImpDaten.h"
#include "exchange/migration/migration_blocks.h"
#include "exchange_faelle.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/foreign/open_source.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"
#include "schema/own_tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

namespace zv::bench
{
namespace
{

// The wall-clock and processor milliseconds of one side.
struct Dauer {
    double ms = 0;
    double prozessorMs = 0;
};

double prozessorMs();

Dauer miss(const std::function<void()>& seite)
{
    QElapsedTimer uhr;
    const double prozessor = prozessorMs();
    uhr.start();
    seite();
    return {double(uhr.nsecsElapsed()) / 1e6, prozessorMs() - prozessor};
}

void roh(sqlite3* db, const char* sql)
{
    ausfuehren(db, sql);
}

// The processor time of this thread so far, in milliseconds.
double prozessorMs()
{
    timespec zeit{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
    return double(zeit.tv_sec) * 1e3 + double(zeit.tv_nsec) / 1e6;
}

// The peak resident memory of the process so far, in MB.
double spitzenspeicherMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

const QString kOrdner = QStringLiteral("/tmp/zv_exchange_bench");
// At the smoke size the old firm has a thousandth of the rows, kept under a name of its own.
const int Teiler = groesse(1, 1000);
const QString kAlteFirma =
    kOrdner + (smoke() ? QStringLiteral("/new_year_smoke.mdb") : QStringLiteral("/new_year_1m.mdb"));

void fuelle(sqlite3* db, int anzahl, const std::string& einfuegen)
{
    roh(db, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(std::max(1, anzahl / Teiler)) + ") " + einfuegen)
                .c_str());
}

// The old firm, built when it is not there yet (under another name, put in place when complete).
QString alteFirma()
{
    if (QFile::exists(kAlteFirma))
        return kAlteFirma;
    QDir().mkpath(kOrdner);
    const QString halb = kAlteFirma + QStringLiteral(".bau");
    QFile::remove(halb);
    {
        db::Database firma = schema::createFirmDatabase(halb);
        schema::updateOwnTables(firma); // as the program makes a new firm
        sqlite3* db = firma.handle();
        roh(db, "BEGIN");
        fuelle(db, 100000,
               "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, Telefon, "
               "E_Mail, "
               "Gruppe, Datum, Rabatt1, Bemerkung, Statist1, Kunde_Sperren) SELECT 'K' || i, 'Kunde ' || (i "
               "* 7919 % "
               "1000003), 'Vorname', 'Weg ' || (i % 200), '34117', 'Kassel', '0561 ' || i, 'k' || i || "
               "'@example.de', 'Handel', '2020-01-01 00:00:00', '3', 'Bemerkung ' || i, 0, 0 FROM n");
        fuelle(
            db, 100000,
            "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Einheit, Umsatzsteuergruppe, "
            "Artikelgruppe, AktBestand, Lagerartikel, Einkaufspreis, ab_Einheit1_1, Preis1_1, ab_Einheit2_1, "
            "Preis2_1, Lieferant1, Statist1) SELECT 'A' || i, 'Artikel ' || (i * 104729 % 1000003), "
            "'Zusatz', "
            "'Stück', 'voll', 'Metall', i % 50, 1, '1,20', '1', '2,50', '10', '2,10', 'Lieferant', 0 FROM n");
        fuelle(db, 50000,
               "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsnummer, Rechnungsdatum, "
               "R_SortDatum, "
               "Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, SummeNetto, SummeBrutto, Währung) "
               "SELECT 2, "
               "1, 'R' || i, date('2025-01-01', '+' || (i % 365) || ' days') || ' 00:00:00', 0, 'K' || (i % "
               "100000 + 1), 'Kunde ' || i, 'Vorname', 'Weg 1', '34117', 'Kassel', (i % 900 + 100) || ',00', "
               "(i % "
               "900 + 119) || ',00', 'EUR' FROM n");
        fuelle(db, 700000,
               "INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, "
               "Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, "
               "Rechnungsnummer, Artikelgruppe) SELECT 'A' || (i % 100000 + 1), 'Posten ' || (i % 997), "
               "'Zusatz', "
               "'2', 'Stück', '2,50', '19,00', '5,00', '5,95', (i - 1) % 14 + 1, 'A', 'R' || ((i - 1) / 14 + "
               "1), "
               "'Metall' FROM n");
        fuelle(db, 20000,
               "INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, Strasse, Plz, Ort, E_Mail) "
               "SELECT "
               "'L' || i, 'Lieferant ' || i, 'Weg 2', '34117', 'Kassel', 'l' || i || '@example.de' FROM n");
        fuelle(
            db, 5000,
            "INSERT INTO Bestellungen_Lieferanten_Tabelle (Bestelldatum, Laufende_Bestellnummer, "
            "Lft_Kundennummer, Name_Firma, SummeNetto, B_SortDatum) SELECT '2025-02-01 00:00:00', 'B' || i, "
            "'L' || (i % 20000 + 1), 'Lieferant', '100,00', 20250201 FROM n");
        fuelle(db, 25000,
               "INSERT INTO Lft_Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
               "Positionsnummer, Rechnungsnummer) SELECT 'A' || (i % 100000 + 1), 'Teil', '4', '1,00', (i - "
               "1) % 5 + "
               "1, 'B' || ((i - 1) / 5 + 1) FROM n");
        fuelle(db, 200,
               "INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, EA_Konto) SELECT 4000 + i, "
               "'Konto ' || i, 2, 'E' FROM n");
        roh(db, "COMMIT");
    }
    QFile::rename(halb, kAlteFirma);
    return kAlteFirma;
}

// Reads the file once, so that both sides find it in the system's file cache.
void liesVor(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    while (!datei.read(1 << 20).isEmpty()) {
    }
}

// The raw side: the same tables in the same order with their emptying, each by one INSERT … SELECT of
// the old file's fields, in one transaction, with the page cache the program's run takes (64 MB).
Dauer rohUebernahme(const QString& alt, const QString& neu)
{
    db::Database ziel = db::Database::open(neu);
    sqlite3* db = ziel.handle();
    return miss([&] {
        roh(db, "PRAGMA cache_size = -65536");
        roh(db, ("ATTACH DATABASE '" + alt.toStdString() + "' AS alt").c_str());
        roh(db, "BEGIN");
        for (const exchange::Tabellenblock& block : exchange::tabellenbloecke(Altversion::V24)) {
            const QString tabelle = QString::fromUtf8(block.tabelle);
            const QString leeren = QStringLiteral("DELETE FROM main.") + db::quotedName(tabelle);
            if (block.leerung == exchange::Leerung::ZuerstGeleert)
                roh(db, leeren.toUtf8().constData());
            QStringList felder;
            for (const db::Row& feld :
                 ziel.query(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'alt')"), {tabelle}))
                felder << db::quotedName(feld.value(0).toString());
            const bool hatZeilen =
                ziel.scalar(
                        QStringLiteral("SELECT EXISTS (SELECT 1 FROM alt.%1)").arg(db::quotedName(tabelle)))
                    .toInt() != 0;
            if (!hatZeilen)
                continue;
            if (block.leerung == exchange::Leerung::GeleertWennQuelleZeilenHat)
                roh(db, leeren.toUtf8().constData());
            const QString liste = felder.join(QLatin1Char(','));
            roh(db, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM alt.%1 ORDER BY rowid")
                        .arg(db::quotedName(tabelle), liste)
                        .toUtf8()
                        .constData());
        }
        roh(db, "COMMIT");
        roh(db, "DETACH DATABASE alt");
    });
}

} // namespace

void neuesJahrFaelle()
{
    const QString alt = alteFirma();
    liesVor(alt);
    QTemporaryDir ordner;
    const QString rohPfad = ordner.filePath(QStringLiteral("neu_roh.mdb"));
    const QString programmPfad = ordner.filePath(QStringLiteral("neu_programm.mdb"));
    QFile::remove(rohPfad);
    QFile::remove(programmPfad);
    {
        db::Database neu = schema::createFirmDatabase(rohPfad);
        schema::updateOwnTables(neu);
    }
    const Dauer roh = rohUebernahme(alt, rohPfad);

    G().FirmenDB = schema::createFirmDatabase(programmPfad);
    schema::updateOwnTables(*G().FirmenDB);
    ui::ScriptedResponder boxes;
    boxes.answer(ui::MessageButton::Yes); // the documents too
    ui::ModalResponder dialoge;
    const double vorher = spitzenspeicherMb();
    Uebernahmeausgang ausgang;
    const Dauer programm = miss([&] {
        const auto importDB = foreign::openForeignSource(foreign::SourceKind::Database, alt);
        ausgang = exchange::ImpDaten_V24(*importDB, nullptr);
    });
    const double nachher = spitzenspeicherMb();
    if (ausgang.art != Uebernahmeausgang::Art::Erledigt) {
        std::fprintf(stderr, "%s\n", ausgang.meldung.toLocal8Bit().constData());
        std::exit(1);
    }
    G().FirmenDB.reset();
    bericht("new_year_1m", programm.ms, roh.ms);
    std::printf("INFO new_year_1m_peak_memory_mb before %.0f after %.0f\n", vorher, nachher);
    // The processor time of each side: the part of the clock the shared machine's disk does not blur.
    std::printf("INFO new_year_1m_cpu_ms program %.0f raw %.0f ratio %.2f\n", programm.prozessorMs,
                roh.prozessorMs, roh.prozessorMs > 0 ? programm.prozessorMs / roh.prozessorMs : 0.0);
    std::fflush(stdout);
}

} // namespace zv::bench
