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
    int answer = 0; // the kit's code when it computed none: 401, 402 or another error code; 0 else
};

BankStepResult deriveBankData(const QString& bankCode, const QString& accountNumber);

// The texts of the kit's answers (401, 402, others) as the import shows them.
QString bankAnswerText(int answer);

} // namespace zv::exchange
