#pragma once

#include <QString>

namespace zv::exchange
{

// The bank data of an imported address: where BIC holds an old German bank code (eight digits)
// and IBAN an account number, the banking kit's IBAN and BIC take their place.
struct BankStepResult {
    bool replaced = false;
    QString bic;
    QString iban;
    int answer = 0;       // the kit's code when it computed none: 401, 402 or another error code; 0 else
    QString message;      // the kit's answer as the import shows it, with answer
    bool warning = false; // the answer is an error code, not an information
    bool withoutIbanRules = false; // the bank-code data lacked the IBAN rules
};

BankStepResult deriveBankData(const QString& bankCode, const QString& accountNumber);

} // namespace zv::exchange
