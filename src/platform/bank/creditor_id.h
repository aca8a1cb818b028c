#pragma once

#include <QStringView>

namespace zv::bank
{

// A SEPA creditor identifier: country code, two check digits, a three-character business code
// that the check skips, and the national identifier (in Germany 11 characters, 18 in all). The check
// digits are those of ISO 7064 MOD 97-10 over the national identifier followed by the country code.
// Capital letters and digits only, without blanks.
bool isValidCreditorId(QStringView creditorId);

} // namespace zv::bank
