#pragma once

#include <QString>
#include <QStringView>

namespace zv::bank
{

// The verdict on a German account number; the numbers are the result codes callers branch on.
enum class AccountCheck {
    Correct = 0,         // the number passes the bank's check method
    Wrong = 211,         // it fails, or it is no account number at all (see isAccountNumberForm)
    NoCheckMethod = 212, // the bank checks no account numbers (method "09")
    NoVerdict = -1,      // unknown bank or check method, malformed bank code
};

// 1 to 10 digits, not all of them zeros.
bool isAccountNumberForm(QStringView accountNumber);

// Checks the account number with the given check method of the bank (the two characters of the
// bank-code file); an empty method gives no verdict. Numbers that are not of the account-number
// form are Wrong without asking the check library, which would pass "" and some non-digits.
AccountCheck checkAccountNumber(const QString& bankCode, const QString& accountNumber,
                                const QString& checkMethod);

} // namespace zv::bank
