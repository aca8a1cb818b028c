#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// International bank account numbers (ISO 13616) in their electronic form: capital letters and
// digits without blanks, as payment files carry them.
namespace zv::bank
{

// The length of the IBANs of a country (two capital letters); nothing for a country without IBANs.
std::optional<int> ibanLength(QStringView countryCode);

// A known country, its length, the BBAN of capitals and digits, and the check digits (mod 97 = 1).
bool isValidIban(QStringView iban);

// The German IBAN of the plain rule: "DE", check digits, the 8-digit bank code and the account number
// filled with leading zeros to 10 digits. Both arguments must be digits of the right length.
QString germanIban(QStringView bankCode, QStringView accountNumber);

} // namespace zv::bank
