/*
 * Copies one table of a source into the firm database, by a single statement inside SQLite where
 * that is possible, otherwise row by row. In the second case a filler writes each source row into
 * a reused list, and Zieltabelle collects the values and stores several rows with one insert. Rows
 * still waiting must be written out by schreibeAus, at the end as well as after an error.
 */
#include "exchange/migration/kopiere_tabelle.h"

#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/foreign/foreign_table.h"

#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace zv::exchange
{

namespace
{

// How many rows are copied between two calls of `zwischendurch`.
constexpr long kZeilenJeZwischenschritt = 2000;
// The most rows one insert stores.
constexpr int kZeilenJeEinfuegen = 64;

} // namespace

Zieltabelle::Zieltabelle(db::Database& firmenDB, const QString& tabelle)
    : firmenDB_(firmenDB), tabelle_(tabelle)
{
    QStringList spalten;
    QStringList platzhalter;
    for (const db::FieldDef& feld : firmenDB.tableFields(tabelle)) {
        felder_ << feld.name;
        spalten << db::quotedName(feld.name);
        platzhalter << QStringLiteral("?");
    }
    const QString zeile = u'(' + platzhalter.join(QLatin1Char(',')) + u')';
    const QString anfang = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                               .arg(db::quotedName(tabelle), spalten.join(QLatin1Char(',')));
    einfuegen_ = anfang + zeile;
    // As many rows an insert as its parameters allow, at most kZeilenJeEinfuegen.
    const int parameter = sqlite3_limit(firmenDB.handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    // The check keeps the division from a zero field count. With 999 parameters, 20 fields give 49
    // rows an insert, 10 fields give 64 (99 cut), and 600 fields give 1.
    if (!felder_.isEmpty())
        zeilenJeEinfuegen_ = std::clamp(parameter / int(felder_.size()), 1, kZeilenJeEinfuegen);
    if (zeilenJeEinfuegen_ > 1) {
        QStringList zeilen;
        for (int k = 0; k < zeilenJeEinfuegen_; ++k)
            zeilen << zeile;
        einfuegenViele_ = anfang + zeilen.join(QLatin1Char(','));
    }
}

// Throws instead of returning -1, so a filler can use the result as an index unchecked.
int Zieltabelle::position(const QString& feld) const
{
    for (int k = 0; k < felder_.size(); ++k) {
        if (felder_.at(k).compare(feld, Qt::CaseInsensitive) == 0)
            return k;
    }
    throw db::jetError(db::err::ItemNotFound, feld);
}

QVariantList Zieltabelle::leereZeile() const
{
    QVariantList zeile;
    zeile.resize(felder_.size());
    return zeile;
}

// Needs one value per field, in the order of felder_. It stores at once, so a row passed here
// while others are collected lands before them.
void Zieltabelle::fuegeAn(const QVariantList& zeile)
{
    firmenDB_.execute(einfuegen_, zeile);
}

// Leaves every value of the row Null on both paths. Fillers rely on that: uebernimmNachPosition
// skips Null cells, so a value left over would slip into the next row.
void Zieltabelle::sammle(QVariantList& zeile)
{
    if (zeilenJeEinfuegen_ <= 1) {
        fuegeAn(zeile);
        std::fill(zeile.begin(), zeile.end(), QVariant());
        return;
    }
    for (QVariant& wert : zeile)
        gesammelt_.append(std::move(wert));
    if (++gesammelteZeilen_ == zeilenJeEinfuegen_)
        schreibeAus();
}

void Zieltabelle::schreibeAus()
{
    if (gesammelteZeilen_ == 0)
        return;
    // The collection is emptied before anything is stored. If an insert throws, the second
    // schreibeAus in kopiereTabelle's error path then finds nothing and stores no row twice.
    QVariantList werte;
    werte.swap(gesammelt_);
    const int zeilen = std::exchange(gesammelteZeilen_, 0);
    sqlite3* handle = firmenDB_.handle();
    const bool inTransaktion = !sqlite3_get_autocommit(handle);
    // The long insert has placeholders for exactly this many rows; a smaller rest goes through the
    // loop below.
    if (zeilen == zeilenJeEinfuegen_) {
        try {
            firmenDB_.execute(einfuegenViele_, werte);
            gesammelt_.swap(werte);
            gesammelt_.clear(); // keeps its room for the next rows
            return;
        } catch (const db::DbError&) {
            // SQLite took back the whole insert. Unless it ended the transaction with it, the rows
            // are stored one by one below, as they came: those before the refused one are kept,
            // and the refused one gives its own error.
            if (inTransaktion && sqlite3_get_autocommit(handle))
                throw;
        }
    }
    const int felder = int(felder_.size());
    for (int z = 0; z < zeilen; ++z)
        fuegeAn(werte.mid(qsizetype(z) * felder, felder));
}

void kopiereTabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                    Leerung leerung, const std::function<Zeilenfueller(const Zieltabelle&)>& fuellerFuer,
                    const std::function<void()>& zwischendurch, const Zielausdruecke& ausdruecke)
{
    const QString leeren = QStringLiteral("DELETE FROM ") + db::quotedName(tabelle);
    // Runs before the source is opened, so the target ends up empty even when the source has no
    // rows. The other mode, further down, keeps the target's rows in that case.
    if (leerung == Leerung::ZuerstGeleert)
        firmenDB.execute(leeren);
    const std::unique_ptr<foreign::ForeignTable> quelle = importDB.openTable(tabelle);
    if (quelle->rowCount() <= 0)
        return;
    if (leerung == Leerung::GeleertWennQuelleZeilenHat)
        firmenDB.execute(leeren);
    Zieltabelle ziel(firmenDB, tabelle);
    const Zeilenfueller fuelle = fuellerFuer(ziel);
    // On false the target is unchanged and no source row has been read, so the loop below starts
    // at the first row.
    if (kopiereAngehaengt(importDB, *quelle, firmenDB, ziel, ausdruecke, zwischendurch))
        return;
    long kopiert = 0;
    QVariantList zeile = ziel.leereZeile(); // one list for every row, left Null by sammle
    try {
        // An exception from the source, the filler, the insert or zwischendurch ends in the same
        // handler.
        while (quelle->next()) {
            fuelle(*quelle, zeile);
            ziel.sammle(zeile);
            if (zwischendurch && ++kopiert % kZeilenJeZwischenschritt == 0)
                zwischendurch();
        }
    } catch (...) {
        // The rows before the one that failed are stored, as each row's own insert stored them.
        ziel.schreibeAus();
        throw;
    }
    // Of 130 rows in groups of 64, the last 2 are still waiting here.
    ziel.schreibeAus();
}

// Copies the fields from von up to but not including bis; a negative bis means all the rest. With
// versatz 1, source field 3 goes to target position 4.
void uebernimmNachPosition(const foreign::ForeignTable& quelle, QVariantList& zeile, int von, int bis,
                           int versatz)
{
    const int ende = bis < 0 ? static_cast<int>(quelle.fields().size()) : bis;
    for (int i = von; i < ende; ++i) {
        QVariant wert = quelle.value(i);
        // Skipped before the range check, so a source wider than the target fails only at a row
        // that has a value there.
        if (wert.isNull())
            continue;
        const int ziel = i + versatz;
        if (ziel >= zeile.size())
            throw db::jetError(db::err::ItemNotFound, QString::number(ziel));
        zeile[ziel] = std::move(wert);
    }
}

void Kopiere_Tabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                     Leerung leerung, const std::function<void()>& zwischendurch,
                     const std::function<void(QVariantList&)>& nachher)
{
    // With nachher set, no SQL expressions are passed, since its changes exist only in C++;
    // kopiereAngehaengt then declines and each row passes through the filler. Capturing nachher by
    // reference holds because the filler lives only during this call.
    kopiereTabelle(
        importDB, firmenDB, tabelle, leerung,
        [&nachher](const Zieltabelle&) -> Zeilenfueller {
            return [&nachher](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile);
                if (nachher)
                    nachher(zeile);
            };
        },
        zwischendurch, nachher ? Zielausdruecke() : Zielausdruecke(nachPosition));
}

} // namespace zv::exchange
