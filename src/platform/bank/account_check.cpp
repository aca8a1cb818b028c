#include "platform/bank/account_check.h"

#include "platform/bank/bank_characters.h"

#include <algorithm>
#include <ktoblzcheck.h>

namespace zv::bank
{
namespace
{

constexpr auto methodWithoutCheck = u"09";

// The library's bank list is not needed: the method always comes from our own bank-code file.
// An empty list file keeps it from reading its own data at start.
const AccountNumberCheck& checker()
{
    static const AccountNumberCheck instance("/dev/null");
    return instance;
}

} // namespace

bool isAccountNumberForm(QStringView accountNumber)
{
    return accountNumber.size() <= 10 && isDigitText(accountNumber) &&
           std::any_of(accountNumber.begin(), accountNumber.end(), [](QChar c) { return c != u'0'; });
}

AccountCheck checkAccountNumber(const QString& bankCode, const QString& accountNumber,
                                const QString& checkMethod)
{
    if (!isAccountNumberForm(accountNumber)) {
        return AccountCheck::Wrong;
    }
    if (bankCode.size() != 8 || !isDigitText(bankCode) || checkMethod.size() != 2) {
        return AccountCheck::NoVerdict;
    }
    if (checkMethod == methodWithoutCheck) {
        return AccountCheck::NoCheckMethod;
    }
    switch (checker().check(bankCode.toStdString(), accountNumber.toStdString(), checkMethod.toStdString())) {
    case AccountNumberCheck::OK:
        return AccountCheck::Correct;
    case AccountNumberCheck::ERROR:
        return AccountCheck::Wrong;
    case AccountNumberCheck::UNKNOWN:
    case AccountNumberCheck::BANK_NOT_KNOWN:
        break;
    }
    return AccountCheck::NoVerdict;
}

} // namespace zv::bank
