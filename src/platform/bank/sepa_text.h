#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <QStringView>
#include <optional>

// Texts and amounts as SEPA files carry them.
//
// Names and purposes are written in the character set the German banks accept: the SEPA basic set
// (a-z, A-Z, 0-9, blank and / - ? : ( ) . , ' +) with the German additions Ä Ö Ü ä ö ü ß & * $ %.
// Identifiers (message, payment and end-to-end ids, references) take the basic set only, without
// the German additions. Every other character is transliterated by this table, never dropped:
//
//   letters with accents and other marks    the letter without them (é → e, Ç → C, ñ → n, Ł → L)
//   æ Æ œ Œ ø Ø å Å ð Ð þ Þ                 ae AE oe OE o O a A d D th TH
//   in identifiers: ä ö ü Ä Ö Ü ß           ae oe ue Ae Oe Ue ss
//   in identifiers: & * $ %                 +  .  .  .
//   € ; " „ “ ” ‚ ‘ ’ ` ´ _ – — @           EUR , ' ' ' ' ' ' ' ' ' - - - (at)
//   tab, line break, other blanks            one blank
//   [ { <    ] } >                           (    )
//   anything else                            .
namespace zv::bank
{

// Lengths of the SEPA formats.
inline constexpr int kSepaNameLength = 70;
inline constexpr int kSepaPurposeLength = 140;
inline constexpr int kSepaIdLength = 35;

// The text in the German banks' character set, trimmed, at most maxLength characters.
QString sepaText(QStringView text, int maxLength);
// The text in the identifier character set, trimmed, at most maxLength characters.
QString sepaIdText(QStringView text, int maxLength = kSepaIdLength);
// Whether every character of the text belongs to the identifier character set.
bool isSepaIdText(QStringView text);

// The amount rounded to the cent with a point before two decimals and no thousands separator:
// 1234.56, 0.50, -3.00.
QString sepaAmount(const format::Decimal& amount);
// An amount as a SEPA file carries it ("1234.56", "0.5"); nothing for any other text.
std::optional<format::Decimal> parseSepaAmount(QStringView text);

} // namespace zv::bank
