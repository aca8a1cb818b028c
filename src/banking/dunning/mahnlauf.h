#pragma once

#include "documents/store/belegsperre.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// The rules of the dunning run CheckMahn: which documents are overdue, which level a document
// gets next, which level its print records and which one the back button takes back, and the
// list project and copies of a level.
namespace zv::mahnung
{

// The unpaid orders and invoices (quotes never) whose payment target lies before `jetzt`, as the
// record set's condition and its order: longest overdue first (the earliest payment target), then
// the oldest document date.
QString mahnfilter(const QDateTime& jetzt);
QString mahnsortierung();

// Whether any document is overdue at `jetzt` (one index read).
bool gibtUeberfaelligeRechnungen(db::Database& db, const QDateTime& jetzt);
// Whether Rechnung_Tabelle holds any row.
bool gibtRechnungen(db::Database& db);

// The three flags Mahnung1 to Mahnung3 of a document: -1 recorded, 0 not; an empty flag is neither.
struct Mahnstand {
    QVariant mahnung1, mahnung2, mahnung3;
};

// The level whose letter is printed next: 1 while Mahnung1 is not recorded, else 2 while Mahnung2
// is not, else 3 (again). Only a false flag chooses its level.
int naechsteStufe(const Mahnstand& stand);
// The level a printed letter records: the first of the three flags that is false; none when all
// three are set.
std::optional<int> zuVermerkendeStufe(const Mahnstand& stand);
// The level the back button takes back: the highest flag that is set; none when no flag is.
std::optional<int> zurueckzunehmendeStufe(const Mahnstand& stand);

// The list project and copies of a level in Mahntage_Tabelle. Throws 3021 when the table holds no
// row.
struct Stufendruck {
    QString dateiname; // empty: the level has no list project
    int kopien = 1;    // an empty value gives one copy
};
Stufendruck stufendruck(db::Database& db, int stufe);

// The flags of the record set's current document (3021 without one), and a level's flag written
// on it (-1 recorded, 0 not), saved at once through the document store; the record set reads it
// back.
Mahnstand mahnstand(const db::Recordset& dokument);
void vermerkeStufe(db::Database& db, const db::Recordset& dokument, int stufe, bool gesetzt);
// The same while the caller holds the document's lock (`gehalten`), taken before the letter printed.
void vermerkeStufe(db::Database& db, const db::Recordset& dokument, int stufe, bool gesetzt,
                   const belege::Belegsperre& gehalten);

} // namespace zv::mahnung
