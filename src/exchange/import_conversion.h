#pragma once

#include "masterdata/kinds/masterdata_kind.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zv::exchange
{

// What the conversion of imported values reads besides the value: the customer groups and keywords
// a customer may name, and the display formats of quantities and prices.
struct ConversionContext {
    QStringList groups;     // Gruppenname of K_Grname_Tabelle
    QStringList keywords;   // Stichwort of K_Stichw_Tabelle
    QString quantityFormat; // Format_Menge
    QString priceFormat;    // Format_Preis
};

// What the conversion did to a source text that it did not store as given: emptied it (a number,
// date, group or keyword it could not read), cut it to its field's size, or read a number whose
// point before one or two last digits it took as a thousands point ("12.50" as 1.250,00).
enum class ValueChange { None, Emptied, Cut, PointAsThousands };

// One target field of one imported record: the value to store (Null where the rule gives none) and
// what became of the source text, or a number whose formatted text is longer than its field, for
// which the record is refused.
struct ConvertedValue {
    QVariant value;
    bool tooLong = false;
    ValueChange change = ValueChange::None;
};

// A value of a database source as text, as the program shows values: numbers with the decimal
// comma, dates "dd.mm.yyyy" with the time behind them unless it is midnight; Null gives "".
QString sourceText(const QVariant& value);

// The field at `position` of a kind from the source text (empty: no value), read as the kind's
// import rules read it (`ImportRules::reads`); empty gives Null, and 0 for a flag.
ConvertedValue convertValue(const MasterDataKind& kind, int position, const QString& text,
                            const ConversionContext& context);

// The customer field at `position` (0..36) from the source text (empty: no value): dates read
// from their first ten characters, group and keyword only when the firm knows them exactly, every
// other text cut to its field's size; empty gives Null.
ConvertedValue convertCustomerValue(int position, const QString& text, const ConversionContext& context);
inline QVariant customerValue(int position, const QString& text, const ConversionContext& context)
{
    return convertCustomerValue(position, text, context).value;
}

// The supplier field at `position` (0..30): the text cut to its field's size; empty gives Null.
ConvertedValue convertSupplierValue(int position, const QString& text);
inline QVariant supplierValue(int position, const QString& text)
{
    return convertSupplierValue(position, text).value;
}

// The article field at `position` (0..90) from the trimmed source text: plain texts cut to their
// size, "J"/"N" for Provision, numbers formatted by their kind (stock and quantity steps with the
// quantity format, prices with the price format, purchase prices and order quantities with two
// decimals, delivery times as whole numbers), Lagerartikel 0 or 1. Number texts are read whole;
// a formatted number longer than its field refuses the record.
ConvertedValue articleValue(int position, const QString& text, const ConversionContext& context);

} // namespace zv::exchange
