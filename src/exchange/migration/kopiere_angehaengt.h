#pragma once

#include "platform/foreign/foreign_table.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zv::db
{
class Database;
}

// The copy of a table within SQLite: when the source of a run is a SQLite file, it is attached to
// the firm database read-only for the run, and a block whose rows are a copy by position (with a
// few fields worked out per row) stores them by one INSERT … SELECT instead of reading every cell
// into a value and binding it again. Each cell is stored as the row-by-row copy stores it: the
// source's value as the table reader gives it (ForeignTable), bound as the firm database binds that
// value (an empty text as Null, a whole number of a Double field as a real number, a date text of
// a Date field in the stored form of dates, a text that is no valid UTF-8 with its faulty bytes
// replaced).
namespace zv::exchange
{

class Zieltabelle;

// The source attached while it lives, when it is a SQLite file and the connection is outside a
// transaction: read only and as the table reader reads it (immutable: no lock taken, no journal
// looked at). Detached at its end.
class Quellanhang
{
  public:
    Quellanhang(const foreign::ForeignSource& quelle, db::Database& firmenDB);
    ~Quellanhang();
    Quellanhang(const Quellanhang&) = delete;
    Quellanhang& operator=(const Quellanhang&) = delete;

  private:
    void loese();
    db::Database& firmenDB_;
    bool angehaengt_ = false;
};

// The SQL of one source field: `feld` its value as stored, `wert` its value as the row-by-row copy
// binds it.
struct Quellausdruck {
    QString feld;
    QString wert;
    foreign::ForeignType typ = foreign::ForeignType::Text;
};

// The expressions of a block's target fields in their order, from the source fields by position
// (`quelle` as long as the source has fields, at most one per target field).
using Zielausdruecke =
    std::function<QStringList(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle)>;

// The plain copy by position: each target field the source field in its place, Null beyond the
// source's fields.
QStringList nachPosition(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle);
// The whole number yyyymmdd of the date a source field holds, as sortDatumVon gives it for the
// value the row-by-row copy reads; the statement fails where that is no date.
QString sortDatumAusdruck(const Quellausdruck& datum);

// Stores the rows of the source table `quelle` after the rows of the target table as the
// expressions give them, in the source's order, when the source is attached and the block has
// such a form; false when it is not done, the target left as it was (the caller copies row by
// row then, which also gives a refused row its own error). `zwischendurch` runs now and then; what
// it throws ends the copy and is thrown on.
bool kopiereAngehaengt(const foreign::ForeignSource& importDB, const foreign::ForeignTable& quelle,
                       db::Database& firmenDB, const Zieltabelle& ziel, const Zielausdruecke& ausdruecke,
                       const std::function<void()>& zwischendurch);

} // namespace zv::exchange
