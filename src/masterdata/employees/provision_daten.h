#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zv::db
{
class Database;
}

// The commission of one employee over a period, without a window: the employee's settings, the
// positions of the orders/invoices credited to the employee with their cells, and the two totals.
namespace zv::provision
{

// What the report is asked for: the employee's GUID_IdentNr and the period of document dates
// ("dd.mm.yyyy", either may be empty).
struct Auswahl {
    QString guid;
    QString datumVon;
    QString datumBis;
};

// The employee as the report's header shows it (stored texts, empty for Null).
struct Mitarbeiter {
    QString nummer, name, vorname, strasse, land, plz, ort;
    QString provision, provisionAuf, faelligBei;
    bool vornameDa = false, strasseDa = false, landDa = false, plzDa = false, ortDa = false;
};

// The employee of a GUID, nothing when there is none.
std::optional<Mitarbeiter> liesMitarbeiter(db::Database& db, const QString& guid);

// Why the commission cannot be reported for this employee (the messages of the opener), or nothing.
std::optional<QString> fehlendeEinstellung(db::Database& db, const QString& guid);

// Whether any order/invoice of the employee falls in the selection (paid only when the commission
// is due on payment).
bool hatRechnungen(db::Database& db, const Auswahl& auswahl);

// One row of the report: the seven cells (a blank for an empty one); the last two are blanks when
// the position has no price on the basis, and missing when the basis is neither net nor gross.
struct Zeile {
    QStringList zellen;
};

struct Bericht {
    std::vector<Zeile> zeilen;
    format::Decimal betrag;    // the sum of the prices on the basis
    format::Decimal provision; // the sum of the printed commissions (each rounded to the cent)
};

// The positions of the employee's orders/invoices in the selection, in the order of their
// description: articles flagged "N" earn no commission and are left out; positions without an
// article number or of an unknown article stay. The price cell is formatted with `formatPreis`
// when the firm's price mode `fakturierungsart` is the basis's, else shown as stored. A price or a
// percentage that is no number throws (ConversionError 13).
Bericht berechne(db::Database& db, const Auswahl& auswahl, const QString& fakturierungsart,
                 const QString& formatPreis);

// "Überblick vom a bis zum b", "Überblick vom a", "Überblick bis zum b", or nothing.
std::optional<QString> zeitraumZeile(const Auswahl& auswahl);

} // namespace zv::provision
