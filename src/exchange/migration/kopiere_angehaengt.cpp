#include "exchange/migration/kopiere_angehaengt.h"

#include "exchange/migration/kopiere_tabelle.h"
#include "exchange/migration/zeilenregeln.h"
#include "platform/db/core/date_text.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/foreign/sqlite_source.h"

#include <QFileInfo>
#include <QUrl>
#include <exception>
#include <sqlite3.h>

namespace zv::exchange
{

namespace
{

constexpr auto kSchema = "zv_quelle";
// The SQLite steps between two calls of `zwischendurch` (a few milliseconds).
constexpr int kSchritteJeZwischenschritt = 200000;

// The types by which the table reader reads a cell differently: numbers of a Double field, texts
// of a Date field, and all others.
const foreign::ForeignType kZahl = foreign::ForeignType::Double;
const foreign::ForeignType kDatum = foreign::ForeignType::Date;
const foreign::ForeignType kSonst = foreign::ForeignType::Text;

const char* wertfunktion(foreign::ForeignType typ)
{
    if (typ == kZahl)
        return "zv_wert_zahl";
    if (typ == kDatum)
        return "zv_wert_datum";
    return "zv_wert";
}

// A value of the table reader as the firm database binds it (one of the kinds the reader gives).
void gibAlsGebunden(sqlite3_context* ergebnis, const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::LongLong:
        sqlite3_result_int64(ergebnis, wert.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_result_double(ergebnis, wert.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = wert.toByteArray();
        sqlite3_result_blob(ergebnis, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        char text[db::detail::kDateTextSize];
        if (db::detail::writeDateText(wert, text))
            sqlite3_result_text(ergebnis, text, db::detail::kDateTextSize, SQLITE_TRANSIENT);
        else
            sqlite3_result_null(ergebnis);
        return;
    }
    case QMetaType::QString: {
        const QByteArray text = wert.toString().toUtf8();
        if (text.isEmpty())
            sqlite3_result_null(ergebnis);
        else
            sqlite3_result_text(ergebnis, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        sqlite3_result_null(ergebnis);
        return;
    }
}

// Whether a text comes back byte for byte when it is read into a QString and written as UTF-8:
// valid UTF-8 without a byte-order mark at its start and without noncharacters. (Any other text
// takes the way through a QString, which decides for it.)
bool bleibtWieEsIst(const unsigned char* text, int size)
{
    if (size >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF)
        return false;
    for (int i = 0; i < size;) {
        const unsigned anfang = text[i];
        if (anfang < 0x80) {
            ++i;
            continue;
        }
        int laenge = 0;
        char32_t zeichen = 0;
        if (anfang >= 0xC2 && anfang <= 0xDF) {
            laenge = 2;
            zeichen = anfang & 0x1F;
        } else if (anfang >= 0xE0 && anfang <= 0xEF) {
            laenge = 3;
            zeichen = anfang & 0x0F;
        } else if (anfang >= 0xF0 && anfang <= 0xF4) {
            laenge = 4;
            zeichen = anfang & 0x07;
        } else {
            return false;
        }
        if (size - i < laenge)
            return false;
        for (int k = 1; k < laenge; ++k) {
            const unsigned folge = text[i + k];
            if ((folge & 0xC0) != 0x80)
                return false;
            zeichen = (zeichen << 6) | (folge & 0x3F);
        }
        if ((laenge == 3 && (zeichen < 0x800 || (zeichen >= 0xD800 && zeichen <= 0xDFFF))) ||
            (laenge == 4 && (zeichen < 0x10000 || zeichen > 0x10FFFF)) ||
            (zeichen >= 0xFDD0 && zeichen <= 0xFDEF) || (zeichen & 0xFFFE) == 0xFFFE)
            return false;
        i += laenge;
    }
    return true;
}

// zv_wert(x) and its kin: the cell as the row-by-row copy stores it. Null, numbers and plain texts
// are given straight on; other cells take the reader's and the binding's own way.
void wert(sqlite3_context* ergebnis, int, sqlite3_value** argumente)
{
    sqlite3_value* zelle = argumente[0];
    const auto typ = *static_cast<const foreign::ForeignType*>(sqlite3_user_data(ergebnis));
    switch (sqlite3_value_type(zelle)) {
    case SQLITE_NULL:
        sqlite3_result_null(ergebnis);
        return;
    case SQLITE_INTEGER:
        if (typ == kZahl)
            sqlite3_result_double(ergebnis, double(sqlite3_value_int64(zelle)));
        else
            sqlite3_result_int64(ergebnis, sqlite3_value_int64(zelle));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(ergebnis, sqlite3_value_double(zelle));
        return;
    case SQLITE_TEXT:
        if (typ != kDatum) {
            const unsigned char* text = sqlite3_value_text(zelle);
            const int size = sqlite3_value_bytes(zelle);
            if (size == 0) {
                sqlite3_result_null(ergebnis);
                return;
            }
            if (text && bleibtWieEsIst(text, size)) {
                sqlite3_result_text(ergebnis, reinterpret_cast<const char*>(text), size, SQLITE_TRANSIENT);
                return;
            }
        }
        break;
    default:
        break;
    }
    try {
        gibAlsGebunden(ergebnis, foreign::sqliteCellValue(zelle, typ));
    } catch (...) {
        sqlite3_result_error_nomem(ergebnis);
    }
}

// zv_sortdatum(x, type): sortDatumVon of the value the reader gives for the cell; an error where
// that is no date (the row-by-row copy then gives its own).
void sortdatum(sqlite3_context* ergebnis, int, sqlite3_value** argumente)
{
    try {
        const auto typ = static_cast<foreign::ForeignType>(sqlite3_value_int(argumente[1]));
        const QVariant tag = sortDatumVon(foreign::sqliteCellValue(argumente[0], typ));
        if (tag.isNull())
            sqlite3_result_error(ergebnis, "no date", -1);
        else
            sqlite3_result_int64(ergebnis, tag.toLongLong());
    } catch (...) {
        sqlite3_result_error_nomem(ergebnis);
    }
}

void meldeFunktionenAn(sqlite3* handle)
{
    constexpr int art = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    for (const foreign::ForeignType* typ : {&kZahl, &kDatum, &kSonst})
        sqlite3_create_function_v2(handle, wertfunktion(*typ), 1, art, const_cast<foreign::ForeignType*>(typ),
                                   wert, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "zv_sortdatum", 2, art, nullptr, sortdatum, nullptr, nullptr, nullptr);
}

bool istAngehaengt(sqlite3* handle, const QString& pfad)
{
    const char* datei = sqlite3_db_filename(handle, kSchema);
    return datei && *datei &&
           QFileInfo(QString::fromUtf8(datei)).canonicalFilePath() == QFileInfo(pfad).canonicalFilePath();
}

// Calls `zwischendurch` while a statement runs; what it throws interrupts the statement and is
// kept to be thrown on.
class Unterbrechung
{
  public:
    Unterbrechung(sqlite3* handle, const std::function<void()>& zwischendurch)
        : handle_(handle), zwischendurch_(zwischendurch)
    {
        if (zwischendurch_)
            sqlite3_progress_handler(handle_, kSchritteJeZwischenschritt, &Unterbrechung::schritt, this);
    }
    ~Unterbrechung() { sqlite3_progress_handler(handle_, 0, nullptr, nullptr); }
    Unterbrechung(const Unterbrechung&) = delete;
    Unterbrechung& operator=(const Unterbrechung&) = delete;

    void wirfWeiter() const
    {
        if (fehler_)
            std::rethrow_exception(fehler_);
    }

  private:
    static int schritt(void* selbst)
    {
        auto* u = static_cast<Unterbrechung*>(selbst);
        try {
            u->zwischendurch_();
            return 0;
        } catch (...) {
            u->fehler_ = std::current_exception();
            return 1;
        }
    }

    sqlite3* handle_;
    const std::function<void()>& zwischendurch_;
    std::exception_ptr fehler_;
};

} // namespace

Quellanhang::Quellanhang(const foreign::ForeignSource& quelle, db::Database& firmenDB) : firmenDB_(firmenDB)
{
    const auto* datei = dynamic_cast<const foreign::SqliteSource*>(&quelle);
    sqlite3* handle = firmenDB.handle();
    // Without URIs SQLite would take the address for a file name.
    if (!datei || !handle || !sqlite3_get_autocommit(handle) || !sqlite3_compileoption_used("USE_URI"))
        return;
    QUrl adresse = QUrl::fromLocalFile(QFileInfo(datei->path()).absoluteFilePath());
    adresse.setQuery(QStringLiteral("mode=ro&immutable=1"));
    meldeFunktionenAn(handle);
    try {
        firmenDB.execute(QStringLiteral("ATTACH DATABASE ? AS ") + QString::fromLatin1(kSchema),
                         {QString::fromUtf8(adresse.toEncoded())});
    } catch (const db::DbError&) {
        return; // another text encoding, too many files attached: the rows are copied one by one
    }
    angehaengt_ = true;
    if (sqlite3_db_readonly(handle, kSchema) != 1)
        loese();
}

Quellanhang::~Quellanhang()
{
    loese();
}

void Quellanhang::loese()
{
    if (!angehaengt_)
        return;
    angehaengt_ = false;
    try {
        firmenDB_.execute(QStringLiteral("DETACH DATABASE ") + QString::fromLatin1(kSchema));
    } catch (...) {
        // Only a closing of the source; the firm database stays as the run left it.
    }
}

QStringList nachPosition(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle)
{
    QStringList ausdruecke;
    for (int k = 0; k < ziel.feldanzahl(); ++k)
        ausdruecke << (k < quelle.size() ? quelle.at(k).wert : QStringLiteral("NULL"));
    return ausdruecke;
}

QString sortDatumAusdruck(const Quellausdruck& datum)
{
    return QStringLiteral("zv_sortdatum(%1, %2)").arg(datum.feld).arg(static_cast<int>(datum.typ));
}

bool kopiereAngehaengt(const foreign::ForeignSource& importDB, const foreign::ForeignTable& quelle,
                       db::Database& firmenDB, const Zieltabelle& ziel, const Zielausdruecke& ausdruecke,
                       const std::function<void()>& zwischendurch)
{
    const auto* datei = dynamic_cast<const foreign::SqliteSource*>(&importDB);
    sqlite3* handle = firmenDB.handle();
    const std::vector<foreign::ForeignField>& felder = quelle.fields();
    // A source wider than the target fails at its first value beyond the target's fields.
    if (!ausdruecke || !datei || !istAngehaengt(handle, datei->path()) ||
        felder.size() > std::size_t(ziel.feldanzahl()))
        return false;
    QList<Quellausdruck> spalten;
    for (const foreign::ForeignField& feld : felder) {
        const QString name = db::quotedName(feld.name);
        spalten.append({name,
                        QStringLiteral("%1(%2)").arg(QString::fromLatin1(wertfunktion(feld.type)), name),
                        feld.type});
    }
    QStringList zielfelder;
    for (const QString& feld : ziel.felder())
        zielfelder << db::quotedName(feld);
    const QString einfuegen = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%5 ORDER BY rowid")
                                  .arg(db::quotedName(ziel.name()), zielfelder.join(QLatin1Char(',')),
                                       ausdruecke(ziel, spalten).join(QLatin1Char(',')),
                                       QString::fromLatin1(kSchema), db::quotedName(quelle.name()));
    const bool inTransaktion = !sqlite3_get_autocommit(handle);
    const Unterbrechung unterbrechung(handle, zwischendurch);
    try {
        firmenDB.execute(einfuegen);
    } catch (const db::DbError&) {
        unterbrechung.wirfWeiter();
        // SQLite took back the statement; unless it ended the transaction with it, the rows are
        // copied one by one, which stores those before a refused one and gives its own error.
        if (inTransaktion && sqlite3_get_autocommit(handle))
            throw;
        return false;
    }
    unterbrechung.wirfWeiter();
    return true;
}

} // namespace zv::exchange
