#include "platform/bank/creditor_id.h"

#include "platform/bank/bank_characters.h"
#include "platform/bank/iban.h"
#include "platform/bank/mod97.h"

#include <QString>

namespace zv::bank
{
namespace
{

constexpr qsizetype germanLength = 18;
constexpr qsizetype longestLength = 35;
constexpr qsizetype nationalIdStart = 7;

} // namespace

bool isValidCreditorId(QStringView creditorId)
{
    if (creditorId.size() <= nationalIdStart || creditorId.size() > longestLength) {
        return false;
    }
    const QStringView country = creditorId.first(2);
    if (!ibanLength(country) || (country == u"DE" && creditorId.size() != germanLength)) {
        return false;
    }
    if (!std::all_of(creditorId.begin(), creditorId.end(), isCapitalOrDigit)) {
        return false;
    }
    const QStringView checkDigits = creditorId.sliced(2, 2);
    if (!isCheckDigitPair(checkDigits)) {
        return false;
    }
    const QStringView nationalId = creditorId.sliced(nationalIdStart);
    return mod97(nationalId.toString().append(country).append(checkDigits)) == 1;
}

} // namespace zv::bank
