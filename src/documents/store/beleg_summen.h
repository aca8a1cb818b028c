#pragma once

#include "documents/store/position.h"
#include "platform/db/database/database.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/format/decimal.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

// The totals of a document, by one rule for the editor, the save, the prints, payments and
// dunning: each position's net and gross amount to the cent as stored (rounded per line); the
// net and gross totals their sums; the VAT of a rate the sum of its positions' gross less net, and
// the VAT the sum over the rates, so that net plus VAT is the gross total to the cent; the amount
// due the gross total less the partial payments.
namespace zv::belege
{

// The part of one VAT rate.
struct Steuersatzsumme {
    format::Decimal satz;
    format::Decimal netto;
    format::Decimal mwst;
};

struct Belegsummen {
    format::Decimal netto;
    format::Decimal mwst;
    format::Decimal brutto;
    format::Decimal faellig;             // gross less the partial payments
    std::vector<Steuersatzsumme> jeSatz; // the rates used, ascending
};

// One position's amounts as stored.
struct Positionsbetrag {
    QVariant mwstProzent;
    QVariant netto;
    QVariant brutto;
};

// The rule one position at a time: each position with an amount by its rate, net and gross amount
// to the cent, then the totals with the partial payments.
class Summenrechnung
{
  public:
    void position(const format::Decimal& satz, const format::Decimal& netto, const format::Decimal& brutto);
    // Raises ConversionError 13 for a partial payment that is no number; an empty payment is none.
    Belegsummen ergebnis(const std::array<QString, 3>& teilzahlungen) const;

  private:
    Belegsummen summen_;
};

// Raises ConversionError 13 for a stored amount or a partial payment that is no number; an empty
// payment is none; a rate that is empty or no number is 0 %.
Belegsummen berechneSummen(const std::vector<Positionsbetrag>& positionen,
                           const std::array<QString, 3>& teilzahlungen);

// Raises ConversionError 13 for a stored amount or a partial payment that is no number; an empty
// payment is none.
Belegsummen berechneBelegsummen(const std::vector<Position>& positionen,
                                const std::array<QString, 3>& teilzahlungen);

// The same over the work table of the connection.
Belegsummen berechneArbeitssummen(db::Database& db, const std::array<QString, 3>& teilzahlungen);

// The totals of stored documents by the same rule, from their stored positions and partial
// payments, in one reading: the documents of Rechnung_Tabelle (named d) with a number that
// `bedingung` (an SQL condition over d, its values in `werte`) chooses, by number. A document
// without positions has totals of 0 (and its payments less in `faellig`). Raises ConversionError 13
// as berechneSummen does; throws db::DbError.
QHash<QString, Belegsummen> gespeicherteSummen(const db::Database& db, const QString& bedingung,
                                               const QVariantList& werte);

// The gross totals alone of the same documents by the same rule, by number, read as
// gespeicherteSummen reads them (a document without positions 0) and refused as it refuses them: for
// lists of a whole year that need no totals by rate. Raises ConversionError 13 as
// gespeicherteSummen does; throws db::DbError.
QHash<QString, format::Decimal> gespeicherteBruttosummen(const db::Database& db, const QString& bedingung,
                                                         const QVariantList& werte);

// Whether a stored amount cell holds no amount: Null, or a text of white space alone (a number is one).
bool ohneBetragszelle(const db::detail::CellView& zelle);

// A total as shown and stored: "#,##0.00".
QString summenText(const format::Decimal& betrag);

} // namespace zv::belege
