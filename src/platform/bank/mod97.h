#pragma once

#include <QStringView>
#include <optional>

namespace zv::bank
{

// The remainder modulo 97 of the number that a text of digits and capital letters stands for, each
// letter replaced by its two-digit value (A = 10 ... Z = 35), as ISO 7064 MOD 97-10 reads IBANs and
// creditor ids. Nothing for an empty text or any other character.
std::optional<int> mod97(QStringView digitsAndCapitals);

// Two digits from 02 to 98, the only check digits the calculation gives (99 would pass for 02).
bool isCheckDigitPair(QStringView twoCharacters);

// The two check digits (02 ... 98) that make "<body><country><check digits>" leave remainder 1.
std::optional<int> mod97CheckDigits(QStringView body, QStringView countryCode);

} // namespace zv::bank
