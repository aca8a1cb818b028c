// Importing 100,000 customers through the wizard's run from a dBase table, an Excel workbook and a
// ";" text file (in Windows-1252 and in UTF-8), each against the same reader's row loop writing the
// same fields with one prepared insert in one transaction; and our reader over every table of
// nwind.mdb against libmdb's own row loop (bound columns, as mdb-export reads). Both sides of
// jet_read_nwind check the file before libmdb reads it, as a program must with a file it was given:
// whole pages, then the catalog and the tables' definitions read in a child process with bounds
// (the program's child also keeps the window's events handled while it waits; the raw parent waits
// blocked).
//
// The program's side of a text file: TextLineRecords reads the whole file, tells its encoding by the
// rule of text files (the UTF-8 file has no byte-order mark, so all its bytes are checked), splits
// the lines, checks their limits, and runImport converts, cuts and reports every value and writes
// the rows through the record set. The raw side: QFile::readLine, a QStringDecoder of the encoding
// it is told, split at ";", the number and the date read as written, one prepared insert.
//
// import_xls_formulas_65k: the program side is the wizard's run (conversion, cutting, the check for
// taken numbers, one insert a row) over a workbook of 65,535 customers whose discount column holds
// formulas, so that every row's value is the formula's last result; the raw side reads the same rows
// through the same reader and writes them with one prepared insert in one transaction.
#include "bench_bericht.h"
#include "exchange/import_records.h"
#include "exchange/import_run.h"
#include "exchange_faelle.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "median.h"
#include "platform/db/database/database.h"
#include "platform/foreign/open_source.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <mdbtools.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

int zahl(const char* name, int vorgabe)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : vorgabe;
}
// ZV_BENCH_IMPORT sets another number of customers.
const int Kunden = zahl("ZV_BENCH_IMPORT", 100'000);
// An Excel sheet of the old format holds at most 65,536 rows, the first being the field names.
const int ExcelKunden = std::min(Kunden, 65'535);

// The source fields and the customer fields they feed.
struct Spalte {
    const char* quelle;
    char typ; // C text, N number, D date
    int laenge;
    int dezimalen;
    const char* ziel;
};
const Spalte Spalten[] = {
    {"KUNDENNR", 'C', 15, 0, "Kundennummer"},
    {"NAME", 'C', 30, 0, "Name_Firma"},
    {"VORNAME", 'C', 30, 0, "Vorname"},
    {"STRASSE", 'C', 30, 0, "Strasse"},
    {"LAND", 'C', 5, 0, "Land"},
    {"PLZ", 'C', 8, 0, "Plz"},
    {"ORT", 'C', 30, 0, "Ort"},
    {"TELEFON", 'C', 20, 0, "Telefon"},
    {"EMAIL", 'C', 40, 0, "E_Mail"},
    {"RABATT", 'N', 6, 2, "Rabatt1"},
    {"DATUM", 'D', 8, 0, "Datum"},
};
constexpr int SpaltenZahl = int(std::size(Spalten));

const char* const Orte[] = {"Köln", "Bonn", "München", "Düsseldorf", "Aachen", "Würzburg", "Essen"};
const char* const Namen[] = {"Müller", "Schmidt", "Schneider", "Fischer",
                             "Weber",  "Meyer",   "Wagner",    "Becker"};

// The values of source row `i`, as texts: numbers with a point, dates yyyymmdd.
QStringList zeile(int i)
{
    return {QStringLiteral("K%1").arg(100000 + i),
            QStringLiteral("%1 %2 GmbH").arg(QString::fromUtf8(Namen[i % 8])).arg(i % 977),
            QStringLiteral("Vorname%1").arg(i % 311),
            QStringLiteral("Hauptstraße %1").arg(i % 200 + 1),
            QStringLiteral("D"),
            QString::number(10000 + i % 89999),
            QString::fromUtf8(Orte[i % 7]),
            QStringLiteral("0221 %1").arg(100000 + i % 900000),
            QStringLiteral("kunde%1@example.com").arg(i),
            QStringLiteral("%1.%2").arg(i % 20).arg(i % 100, 2, 10, QLatin1Char('0')),
            QDate(2000, 1, 1).addDays(i % 9000).toString(QStringLiteral("yyyyMMdd"))};
}

void schreibeLE(QByteArray& ziel, quint32 wert, int bytes)
{
    for (int b = 0; b < bytes; ++b) {
        ziel.append(char((wert >> (8 * b)) & 0xff));
    }
}

// A dBase III table of `anzahl` customers in Windows-1252.
void schreibeDbf(const QString& pfad, int anzahl)
{
    int satzlaenge = 1;
    for (const Spalte& s : Spalten) {
        satzlaenge += s.laenge;
    }
    QByteArray kopf;
    kopf.append(char(0x03));
    kopf.append(char(124)).append(char(12)).append(char(17));
    schreibeLE(kopf, quint32(anzahl), 4);
    schreibeLE(kopf, quint32(32 + 32 * SpaltenZahl + 1), 2);
    schreibeLE(kopf, quint32(satzlaenge), 2);
    kopf.append(QByteArray(17, '\0'));
    kopf.append(char(0x03)); // code page: Windows-1252
    kopf.append(QByteArray(2, '\0'));
    for (const Spalte& s : Spalten) {
        QByteArray name(s.quelle);
        name.resize(11, '\0');
        kopf.append(name);
        kopf.append(s.typ);
        kopf.append(QByteArray(4, '\0'));
        kopf.append(char(s.laenge)).append(char(s.dezimalen));
        kopf.append(QByteArray(14, '\0'));
    }
    kopf.append(char(0x0d));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        std::exit(1);
    }
    datei.write(kopf);
    QStringEncoder cp1252("windows-1252");
    QByteArray satz;
    for (int i = 0; i < anzahl; ++i) {
        satz.clear();
        satz.append(' ');
        const QStringList werte = zeile(i);
        for (int f = 0; f < SpaltenZahl; ++f) {
            QByteArray wert = cp1252.encode(werte[f]);
            if (Spalten[f].typ == 'N') {
                wert = wert.rightJustified(Spalten[f].laenge, ' ');
            }
            satz.append(wert.leftJustified(Spalten[f].laenge, ' ', true));
        }
        datei.write(satz);
    }
    datei.write("\x1a", 1);
}

// The ";" text file: a header line of field names, then one customer a line; numbers with the
// decimal comma and dates dd.mm.yyyy as a user's spreadsheet writes them; in Windows-1252, or in
// UTF-8 without the byte-order mark as LibreOffice writes it.
void schreibeText(const QString& pfad, int anzahl, const char* kodierung)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        std::exit(1);
    }
    QStringEncoder cp1252(kodierung);
    QStringList kopf;
    for (const Spalte& s : Spalten) {
        kopf << QString::fromLatin1(s.quelle);
    }
    datei.write(cp1252.encode(kopf.join(u';') + QStringLiteral(";\r\n")));
    for (int i = 0; i < anzahl; ++i) {
        QStringList werte = zeile(i);
        werte[9].replace(u'.', u',');
        werte[10] =
            QDate::fromString(werte[10], QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd.MM.yyyy"));
        datei.write(cp1252.encode(werte.join(u';') + QStringLiteral(";\r\n")));
    }
}

// The workbook: the text file turned into an Excel 97 sheet by Gnumeric's converter; with `formeln`
// the discount column holds formulas whose results are the discounts. False when the converter is
// not there.
bool schreibeExcel(const QString& pfad, const QString& ordner, int anzahl, bool formeln = false)
{
    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    if (ssconvert.isEmpty()) {
        return false;
    }
    const QString csv = ordner + QStringLiteral("/kunden.csv");
    {
        QFile datei(csv);
        if (!datei.open(QIODevice::WriteOnly)) {
            return false;
        }
        QStringList kopf;
        for (const Spalte& s : Spalten) {
            kopf << QString::fromLatin1(s.quelle);
        }
        datei.write((kopf.join(u',') + u'\n').toUtf8());
        for (int i = 0; i < anzahl; ++i) {
            QStringList werte = zeile(i);
            werte[10] = QDate::fromString(werte[10], QStringLiteral("yyyyMMdd")).toString(Qt::ISODate);
            if (formeln)
                werte[9] = QStringLiteral("=%1/100").arg(QString(werte[9]).remove(u'.'));
            datei.write((werte.join(u',') + u'\n').toUtf8());
        }
    }
    QProcess umwandlung;
    umwandlung.start(ssconvert, {QStringLiteral("--export-type=Gnumeric_Excel:excel_biff8"), csv, pfad});
    return umwandlung.waitForFinished(600'000) && umwandlung.exitCode() == 0 && QFile::exists(pfad);
}

double ms(const QElapsedTimer& uhr)
{
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The customer positions fed by the source fields, in the order of Spalten.
std::vector<int> zielPositionen()
{
    const zv::MasterDataKind& kunden = zv::customerKind();
    std::vector<int> positionen;
    for (const Spalte& s : Spalten) {
        for (int p = 0; p < kunden.fieldCount(); ++p) {
            if (kunden.fields[std::size_t(p)].Feldname == QLatin1String(s.ziel)) {
                positionen.push_back(p);
            }
        }
    }
    if (int(positionen.size()) != SpaltenZahl) {
        std::fprintf(stderr, "a customer field of the bench is missing\n");
        std::exit(1);
    }
    return positionen;
}

std::vector<zv::exchange::FieldPair> paare()
{
    const std::vector<int> ziele = zielPositionen();
    std::vector<zv::exchange::FieldPair> ergebnis;
    for (int f = 0; f < SpaltenZahl; ++f) {
        ergebnis.push_back({f, ziele[std::size_t(f)]});
    }
    return ergebnis;
}

// A fresh firm file for one run.
zv::db::Database neueFirma(const QTemporaryDir& ordner, int& lauf)
{
    return zv::schema::createFirmDatabase(ordner.filePath(QStringLiteral("firma%1.mdb").arg(++lauf)));
}

// The program: the wizard's run over the records.
double programmLauf(const QTemporaryDir& ordner, int& lauf, int erwartet,
                    const std::function<void(zv::db::Database&)>& importiere)
{
    zv::db::Database db = neueFirma(ordner, lauf);
    QElapsedTimer uhr;
    uhr.start();
    importiere(db);
    const double zeit = ms(uhr);
    sqlite3_stmt* zaehlen = zv::bench::vorbereiten(db.handle(), "SELECT count(*) FROM Kunden_Tabelle");
    sqlite3_step(zaehlen);
    const int anzahl = sqlite3_column_int(zaehlen, 0);
    sqlite3_finalize(zaehlen);
    if (anzahl != erwartet) {
        std::fprintf(stderr, "%d customers imported of %d\n", anzahl, erwartet);
        std::exit(1);
    }
    return zeit;
}

// The values of the next source row for the raw side: Null, a number, a date or a text per field;
// false after the last row.
using RohZeile = std::function<bool(QVariantList&)>;

// The raw side: every row given by `naechste` written by one prepared insert of the same fields in
// one transaction.
double rohLauf(const QTemporaryDir& ordner, int& lauf, const std::function<void()>& beginne,
               const RohZeile& naechste)
{
    zv::db::Database db = neueFirma(ordner, lauf);
    std::string sql = "INSERT INTO Kunden_Tabelle (";
    std::string platzhalter;
    for (int f = 0; f < SpaltenZahl; ++f) {
        sql += std::string(f ? "," : "") + Spalten[f].ziel;
        platzhalter += f ? ",?" : "?";
    }
    sql += ") VALUES (" + platzhalter + ")";
    QElapsedTimer uhr;
    uhr.start();
    beginne();
    sqlite3* roh = db.handle();
    zv::bench::ausfuehren(roh, "BEGIN");
    sqlite3_stmt* einfuegen = zv::bench::vorbereiten(roh, sql.c_str());
    QVariantList werte;
    while (naechste(werte)) {
        for (int f = 0; f < SpaltenZahl; ++f) {
            const QVariant& wert = werte[f];
            if (wert.isNull()) {
                sqlite3_bind_null(einfuegen, f + 1);
            } else if (Spalten[f].typ == 'N') {
                sqlite3_bind_double(einfuegen, f + 1, wert.toDouble());
            } else {
                const QByteArray text =
                    Spalten[f].typ == 'D'
                        ? wert.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8()
                        : wert.toString().toUtf8();
                sqlite3_bind_text(einfuegen, f + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        sqlite3_step(einfuegen);
        sqlite3_reset(einfuegen);
    }
    sqlite3_finalize(einfuegen);
    zv::bench::ausfuehren(roh, "COMMIT");
    return ms(uhr);
}

// The raw side of a table: the reader's rows, every value read as the program reads it.
double rohTabelle(const QTemporaryDir& ordner, int& lauf, zv::foreign::ForeignTable& tabelle)
{
    return rohLauf(
        ordner, lauf, [&] { tabelle.rewind(); },
        [&](QVariantList& werte) {
            if (!tabelle.next()) {
                return false;
            }
            werte.clear();
            for (int f = 0; f < SpaltenZahl; ++f) {
                werte << tabelle.value(f);
            }
            return true;
        });
}

// The raw side of the text file: the lines split at ";", numbers and dates read as written.
double rohText(const QTemporaryDir& ordner, int& lauf, const QString& pfad, const char* kodierung)
{
    QFile datei(pfad);
    QStringDecoder cp1252(kodierung);
    const auto oeffne = [&] {
        if (!datei.open(QIODevice::ReadOnly)) {
            std::exit(1);
        }
        datei.readLine();
    };
    return rohLauf(ordner, lauf, oeffne, [&](QVariantList& werte) {
        if (datei.atEnd()) {
            return false;
        }
        const QStringList felder = QString(cp1252.decode(datei.readLine())).trimmed().split(u';');
        werte.clear();
        for (int f = 0; f < SpaltenZahl; ++f) {
            QString wert = felder.value(f);
            if (Spalten[f].typ == 'N') {
                werte << wert.replace(u',', u'.').toDouble();
            } else if (Spalten[f].typ == 'D') {
                werte << QDateTime(QDate::fromString(wert, QStringLiteral("dd.MM.yyyy")), QTime(0, 0));
            } else {
                werte << wert;
            }
        }
        return true;
    });
}

// Three runs of each side, the medians reported.
void vergleicheTabelle(const char* fall, const QTemporaryDir& ordner, zv::foreign::SourceKind art,
                       const QString& pfad, const QString& tabelle, int anzahl)
{
    const auto quelle = zv::foreign::openForeignSource(art, pfad);
    const auto tab = quelle->openTable(tabelle);
    const std::vector<int> zuordnung =
        zv::exchange::fieldAssignment(paare(), zv::customerKind().fieldCount());
    std::vector<double> programm;
    std::vector<double> roh;
    int lauf = 0;
    for (int i = 0; i < 3; ++i) {
        programm.push_back(programmLauf(ordner, lauf, anzahl, [&](zv::db::Database& db) {
            tab->rewind();
            zv::exchange::TableRecords saetze(*tab);
            zv::exchange::runImport(db, zv::customerKind(), saetze, zuordnung, {});
        }));
        roh.push_back(rohTabelle(ordner, lauf, *tab));
        QFile::remove(ordner.filePath(QStringLiteral("firma%1.mdb").arg(lauf - 1)));
        QFile::remove(ordner.filePath(QStringLiteral("firma%1.mdb").arg(lauf)));
    }
    zv::bench::bericht(fall, zv::bench::median(programm), zv::bench::median(roh));
}

void vergleicheText(const char* fall, const QTemporaryDir& ordner, const QString& pfad, const char* kodierung)
{
    const std::vector<int> zuordnung =
        zv::exchange::fieldAssignment(paare(), zv::customerKind().fieldCount());
    std::vector<double> programm;
    std::vector<double> roh;
    int lauf = 100;
    for (int i = 0; i < 3; ++i) {
        programm.push_back(programmLauf(ordner, lauf, Kunden, [&](zv::db::Database& db) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) {
                std::exit(1);
            }
            zv::exchange::TextLineRecords saetze(datei, false, false);
            zv::exchange::runImport(db, zv::customerKind(), saetze, zuordnung, {});
        }));
        roh.push_back(rohText(ordner, lauf, pfad, kodierung));
        QFile::remove(ordner.filePath(QStringLiteral("firma%1.mdb").arg(lauf - 1)));
        QFile::remove(ordner.filePath(QStringLiteral("firma%1.mdb").arg(lauf)));
    }
    zv::bench::bericht(fall, zv::bench::median(programm), zv::bench::median(roh));
}

// The check a careful program does before libmdb reads a file it was given, which may loop without
// end on a damaged catalog: the file is whole pages with the catalog's definition on page 2, and a
// child process with bounds on its processor time and memory reads the catalog and the tables'
// definitions to their end; its parent waits for it.
bool rohGeprueft(const QByteArray& name)
{
    QFile datei(QFile::decodeName(name));
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = datei.read(0x20);
    const qint64 seite = kopf.size() >= 0x18 && kopf[0x14] == 0 ? 2048 : 4096;
    if (kopf.size() < 0x18 || datei.size() < 3 * seite || datei.size() % seite != 0 ||
        !datei.seek(2 * seite) || datei.read(2) != QByteArrayLiteral("\x02\x01"))
        return false;
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind < 0)
        return true;
    if (kind == 0) {
        const rlimit zeit{2, 3};
        setrlimit(RLIMIT_CPU, &zeit);
        const rlim_t speicher = rlim_t(4) << 30;
        const rlimit grenze{speicher, speicher};
        setrlimit(RLIMIT_AS, &grenze);
        MdbHandle* mdb = mdb_open(name.constData(), MDB_NOFLAGS);
        if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE))
            _exit(1);
        for (unsigned int t = 0; t < mdb->num_catalog; ++t) {
            auto* eintrag = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, t));
            if (eintrag->object_type != MDB_TABLE)
                continue;
            if (MdbTableDef* tabelle = mdb_read_table(eintrag)) {
                mdb_read_columns(tabelle);
                mdb_free_tabledef(tabelle);
            }
        }
        mdb_close(mdb);
        _exit(0);
    }
    int zustand = 0;
    while (waitpid(kind, &zustand, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(zustand) && WEXITSTATUS(zustand) == 0;
}

// libmdb's own loop after the same check: every column bound, every row fetched.
void libmdbLiesAlles(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (!rohGeprueft(name))
        std::exit(1);
    MdbHandle* mdb = mdb_open(name.constData(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        std::exit(1);
    }
    std::vector<char> puffer;
    for (unsigned int t = 0; t < mdb->num_catalog; ++t) {
        auto* eintrag = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, t));
        if (eintrag->object_type != MDB_TABLE || mdb_is_system_table(eintrag)) {
            continue;
        }
        MdbTableDef* tabelle = mdb_read_table(eintrag);
        if (!tabelle) {
            continue;
        }
        mdb_read_columns(tabelle);
        mdb_rewind_table(tabelle);
        const unsigned int spalten = tabelle->num_cols;
        puffer.assign(std::size_t(spalten) * MDB_BIND_SIZE, '\0');
        std::vector<int> laengen(spalten);
        for (unsigned int c = 0; c < spalten; ++c) {
            mdb_bind_column(tabelle, int(c) + 1, puffer.data() + std::size_t(c) * MDB_BIND_SIZE, &laengen[c]);
        }
        while (mdb_fetch_row(tabelle)) {
        }
        mdb_free_tabledef(tabelle);
    }
    mdb_close(mdb);
}

// Our reader: every user table opened, every value of every row read.
void leserLiesAlles(const QString& pfad)
{
    const auto quelle = zv::foreign::openForeignSource(zv::foreign::SourceKind::Database, pfad);
    for (const QString& name : quelle->userTableNames()) {
        const auto tabelle = quelle->openTable(name);
        const int felder = int(tabelle->fields().size());
        while (tabelle->next()) {
            for (int f = 0; f < felder; ++f) {
                (void)tabelle->value(f);
            }
        }
    }
}

double medianVonFuenf(const std::function<void()>& arbeit)
{
    std::vector<double> zeiten;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        arbeit();
        zeiten.push_back(ms(uhr));
    }
    return zv::bench::median(zeiten);
}

// ZV_BENCH_FALL=<case> runs that case alone.
bool gewaehlt(const char* fall)
{
    const QByteArray nur = qgetenv("ZV_BENCH_FALL");
    return nur.isEmpty() || nur == fall;
}

} // namespace

void zv::bench::importFaelle()
{
    QTemporaryDir ordner;
    const QString dbfOrdner = ordner.filePath(QStringLiteral("dbf"));
    QDir().mkpath(dbfOrdner);
    if (gewaehlt("import_dbf_100k")) {
        schreibeDbf(dbfOrdner + QStringLiteral("/kunden.dbf"), Kunden);
        vergleicheTabelle("import_dbf_100k", ordner, zv::foreign::SourceKind::DbaseFolder, dbfOrdner,
                          QStringLiteral("kunden"), Kunden);
    }

    const QString xls = ordner.filePath(QStringLiteral("kunden.xls"));
    if (!gewaehlt("import_xls_100k")) {
    } else if (schreibeExcel(xls, ordner.path(), ExcelKunden)) {
        std::printf("INFO import_xls_100k reads %d customers: one sheet of an Excel 97 workbook holds at "
                    "most 65,536 rows\n",
                    ExcelKunden);
        const auto quelle = zv::foreign::openForeignSource(zv::foreign::SourceKind::Excel, xls);
        const QStringList blaetter = quelle->userTableNames();
        vergleicheTabelle("import_xls_100k", ordner, zv::foreign::SourceKind::Excel, xls, blaetter.value(0),
                          ExcelKunden);
    } else {
        std::printf("INFO import_xls_100k skipped: ssconvert (gnumeric) is not installed\n");
    }

    const QString formeln = ordner.filePath(QStringLiteral("formeln.xls"));
    if (!gewaehlt("import_xls_formulas_65k")) {
    } else if (schreibeExcel(formeln, ordner.path(), ExcelKunden, true)) {
        const auto quelle = zv::foreign::openForeignSource(zv::foreign::SourceKind::Excel, formeln);
        const auto tabelle = quelle->openTable(quelle->userTableNames().value(0));
        // The formulas' results must come through: no discount may be empty.
        for (int zeile = 0; tabelle->next(); ++zeile) {
            if (tabelle->value(9).isNull()) {
                std::fprintf(stderr, "formula result of row %d not read\n", zeile + 2);
                std::exit(1);
            }
        }
        vergleicheTabelle("import_xls_formulas_65k", ordner, zv::foreign::SourceKind::Excel, formeln,
                          quelle->userTableNames().value(0), ExcelKunden);
    } else {
        std::printf("INFO import_xls_formulas_65k skipped: ssconvert (gnumeric) is not installed\n");
    }

    const QString text = ordner.filePath(QStringLiteral("kunden.txt"));
    if (gewaehlt("import_text_100k")) {
        schreibeText(text, Kunden, "windows-1252");
        vergleicheText("import_text_100k", ordner, text, "windows-1252");
    }
    const QString utf8 = ordner.filePath(QStringLiteral("kunden_utf8.csv"));
    if (gewaehlt("import_text_utf8_100k")) {
        schreibeText(utf8, Kunden, "UTF-8");
        vergleicheText("import_text_utf8_100k", ordner, utf8, "UTF-8");
    }

    if (gewaehlt("jet_read_nwind")) {
        const QString nwind = QStringLiteral(ZV_FOREIGN_DATA "/jet/nwind.mdb");
        const double leser = medianVonFuenf([&] { leserLiesAlles(nwind); });
        const double libmdb = medianVonFuenf([&] { libmdbLiesAlles(nwind); });
        zv::bench::bericht("jet_read_nwind", leser, libmdb);
    }
}
