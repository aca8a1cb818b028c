/*
 * Holds the rules that find overdue documents and move them through three dunning levels. The
 * condition in mahnfilter() and the EXISTS query in gibtUeberfaelligeRechnungen() select the same
 * documents, one for a record set, the other as a quick test. For a single document, mahnstand()
 * reads the three flags, the choosing functions pick a level from them without touching the
 * database, and vermerkeStufe() hands the result to the document store.
 */
#include "banking/dunning/mahnlauf.h"

#include "app/state/value_text.h"
#include "documents/store/belegablage.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"

namespace zv::mahnung
{
namespace
{

// A flag that holds a value that is not 0.
bool gesetzt(const QVariant& flag)
{
    return !flag.isNull() && flag.toInt() != 0;
}
bool nichtGesetzt(const QVariant& flag)
{
    // toInt() of a Null value gives 0, so without the Null test an empty flag would count as not
    // recorded and choose its level.
    return !flag.isNull() && flag.toInt() == 0;
}

QString gespeicherteZeit(const QDateTime& zeit)
{
    // With the year first and a fixed width, texts of this form sort in the order of their times.
    return zeit.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QString mahnfilter(const QDateTime& jetzt)
{
    // The comparison is strict: a document whose payment target equals `jetzt` is not yet overdue.
    // A change here belongs in gibtUeberfaelligeRechnungen() too.
    return QStringLiteral("[VendrakArt]=2 And [Bezahlt]=0 And [Zahlungsziel] < #%1#")
        .arg(gespeicherteZeit(jetzt));
}

QString mahnsortierung()
{
    return QStringLiteral("[Zahlungsziel],[Rechnungsdatum]");
}

bool gibtUeberfaelligeRechnungen(db::Database& db, const QDateTime& jetzt)
{
    return db.scalar(
                 QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"Rechnung_Tabelle\" WHERE \"VendrakArt\" = 2 "
                                "AND \"Bezahlt\" = 0 AND \"Zahlungsziel\" < ?)"),
                 {gespeicherteZeit(jetzt)})
               .toInt() != 0;
}

bool gibtRechnungen(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"Rechnung_Tabelle\")")).toInt() != 0;
}

// Flags -1, 0, 0 give level 2 and three recorded flags give 3 again. An empty Mahnung1 is passed
// over, so empty, 0, 0 gives 2 as well.
int naechsteStufe(const Mahnstand& stand)
{
    if (nichtGesetzt(stand.mahnung1))
        return 1;
    if (nichtGesetzt(stand.mahnung2))
        return 2;
    return 3;
}

std::optional<int> zuVermerkendeStufe(const Mahnstand& stand)
{
    if (nichtGesetzt(stand.mahnung1))
        return 1;
    if (nichtGesetzt(stand.mahnung2))
        return 2;
    if (nichtGesetzt(stand.mahnung3))
        return 3;
    return std::nullopt;
}

std::optional<int> zurueckzunehmendeStufe(const Mahnstand& stand)
{
    // Tested from the top down, so that flags -1, -1, 0 take back level 2 and leave level 1
    // recorded.
    if (gesetzt(stand.mahnung3))
        return 3;
    if (gesetzt(stand.mahnung2))
        return 2;
    if (gesetzt(stand.mahnung1))
        return 1;
    return std::nullopt;
}

Stufendruck stufendruck(db::Database& db, int stufe)
{
    // The level becomes part of the column names, which cannot be bound as values, so `stufe` has
    // to be 1, 2 or 3.
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT %1, %2 FROM \"Mahntage_Tabelle\" ORDER BY rowid LIMIT 1")
                     .arg(db::quotedName(QStringLiteral("Dateiname%1").arg(stufe)),
                          db::quotedName(QStringLiteral("Kopien%1").arg(stufe))));
    if (zeilen.empty())
        throw db::jetError(db::err::NoCurrentRecord);
    Stufendruck druck;
    druck.dateiname = Null_zu_Leer(zeilen.front().value(0));
    // Only Null keeps the default of one copy; a stored 0 stays 0.
    if (const QVariant kopien = zeilen.front().value(1); !kopien.isNull())
        druck.kopien = kopien.toInt();
    return druck;
}

Mahnstand mahnstand(const db::Recordset& dokument)
{
    return {dokument.field(QStringLiteral("Mahnung1")), dokument.field(QStringLiteral("Mahnung2")),
            dokument.field(QStringLiteral("Mahnung3"))};
}

// Inside both overloads `gesetzt` is the parameter, which hides the helper function of that name.
void vermerkeStufe(db::Database& db, const db::Recordset& dokument, int stufe, bool gesetzt)
{
    belege::vermerkeMahnstufe(db, dokument.field(QStringLiteral("Rechnungsnummer")).toString(), stufe,
                              gesetzt);
}

void vermerkeStufe(db::Database& db, const db::Recordset& dokument, int stufe, bool gesetzt,
                   const belege::Belegsperre& gehalten)
{
    belege::vermerkeMahnstufe(db, dokument.field(QStringLiteral("Rechnungsnummer")).toString(), stufe,
                              gesetzt, gehalten);
}

} // namespace zv::mahnung
