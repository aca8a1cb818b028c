#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <optional>

// The arithmetic of one position, the same for every kind and for customer and supplier documents:
// discount, then net and gross in the firm's price mode, exactly in format::Decimal. The texts
// stored for it never lose digits: a text that would not fit its field is no text (the caller
// refuses the entry), where the original cut it to its first ten characters.
namespace zv::belege
{

// The firm's price mode and price format (Fakturierungsart exactly "Brutto": prices are typed gross).
struct Preismodus {
    bool brutto = false;
    QString formatPreis = QStringLiteral("#,##0.00");
    // Both line totals shown in the price format (supplier orders); otherwise the total of the
    // other mode keeps its plain text.
    bool beideFormatiert = false;
};
// The price mode of the open firm.
Preismodus aktuellerPreismodus();

struct Positionsbetraege {
    format::Decimal netto;
    format::Decimal brutto;
};

// Quantity × unit price less the discount percentage (none when it is 0 or below), net and gross
// from the VAT percentage. Gross mode: gross = quantity × price, net = quantity × price × 100 /
// (VAT + 100); net mode: net = quantity × price, gross = quantity × (price + price × VAT / 100).
Positionsbetraege berechnePositionsbetraege(const format::Decimal& menge, const format::Decimal& einzelpreis,
                                            const format::Decimal& mwstProzent,
                                            const format::Decimal& rabattProzent, bool bruttoModus);

// Field sizes of the stored amounts.
inline constexpr int kEinzelpreisLaenge = 10;
inline constexpr int kProzentLaenge = 5;
inline constexpr int kGesamtpreisLaenge = 12;

// The unit price formatted with the price format, when it fits Einzelpreis.
std::optional<QString> einzelpreisText(const format::Decimal& preis, const QString& formatPreis);
// A percentage formatted "#,##0.00", when it fits its five characters ("100,00" does not).
std::optional<QString> prozentText(const format::Decimal& prozent);
// A line total: formatted with the price format in the price mode it belongs to, else its plain
// text, rounded to as many decimals (at least two) as fit; nothing when it does not fit.
std::optional<QString> gesamtpreisText(const format::Decimal& betrag, bool eigenerModus,
                                       const QString& formatPreis);

// The decimals of a number format ("#,##0.000": 3).
int stellenDesFormats(const QString& format);
// The limit of an entry box by the decimals of its format: 1 000 000 up to two decimals, 100 000
// for three, 10 000 for four, 1 000 for five.
format::Decimal grenzeFuerFormat(const QString& format);

} // namespace zv::belege
