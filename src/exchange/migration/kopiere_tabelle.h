#pragma once

#include "exchange/migration/kopiere_angehaengt.h"
#include "exchange/migration/migration_blocks.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace zv::db
{
class Database;
}

namespace zv::foreign
{
class ForeignSource;
class ForeignTable;
} // namespace zv::foreign

namespace zv::exchange
{

// A table of the firm database that rows are appended to: its fields in their stored order and one
// prepared insert that takes a value for each of them.
class Zieltabelle
{
  public:
    Zieltabelle(db::Database& firmenDB, const QString& tabelle);

    const QString& name() const { return tabelle_; }
    const QStringList& felder() const { return felder_; }
    int feldanzahl() const { return static_cast<int>(felder_.size()); }
    // The position of a field; 3265 when the table has none of that name.
    int position(const QString& feld) const;
    // A row with every field Null.
    QVariantList leereZeile() const;
    void fuegeAn(const QVariantList& zeile);
    // Takes the row's values, leaving each of its fields Null, and stores them with the rows taken
    // after it, several by one insert: each insert of its own would save and drop the pages it
    // changes for a rollback of that insert alone. schreibeAus stores the rows still kept.
    void sammle(QVariantList& zeile);
    void schreibeAus();

  private:
    db::Database& firmenDB_;
    QString tabelle_;
    QStringList felder_;
    QString einfuegen_;
    int zeilenJeEinfuegen_ = 1;
    QString einfuegenViele_; // zeilenJeEinfuegen_ rows at once
    QVariantList gesammelt_;
    int gesammelteZeilen_ = 0;
};

// Fills the new row from the source's current row.
using Zeilenfueller = std::function<void(const foreign::ForeignTable& quelle, QVariantList& zeile)>;

// The frame every block shares: empties the target as `leerung` says, and when the source table
// has rows appends one new row per source row, in the source's order, filled by `fuelle`.
// `zwischendurch` runs now and then, for the progress shown and a cancel. A block whose rows
// `ausdruecke` give in SQL as well is copied within SQLite where the source is attached
// (kopiereAngehaengt), with the same rows.
void kopiereTabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                    Leerung leerung, const std::function<Zeilenfueller(const Zieltabelle&)>& fuellerFuer,
                    const std::function<void()>& zwischendurch = {}, const Zielausdruecke& ausdruecke = {});

// Field i of the source's row into field i of the new row where it is not Null; 3265 for a value at
// a position the target lacks.
void uebernimmNachPosition(const foreign::ForeignTable& quelle, QVariantList& zeile, int von = 0,
                           int bis = -1, int versatz = 0);

// The plain copy by field position, Null values skipped, with one step more for each new row
// before it is stored.
void Kopiere_Tabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                     Leerung leerung, const std::function<void()>& zwischendurch = {},
                     const std::function<void(QVariantList&)>& nachher = {});

} // namespace zv::exchange
