/*
 * Turns an old German bank code and account number into an IBAN and BIC through the banking kit.
 * The caller gets the new pair with replaced set, the kit's answer code with its message, or a
 * result left at its defaults when the input is no such data.
 */
#include "exchange/import_bank_step.h"

#include "platform/bank/bank_kit.h"
#include "platform/format/numeric_text.h"

namespace zv::exchange
{

BankStepResult deriveBankData(const QString& bankCode, const QString& accountNumber)
{
    BankStepResult result;
    if (!format::IsNumeric(accountNumber))
        return result;
    // A BIC or IBAN that is already there fails these checks on its letters, so it stays untouched
    // and gives no message.
    if (!format::IsNumeric(bankCode) || bankCode.size() != 8)
        return result;
    QString code = bankCode;
    QString account = accountNumber;
    code.remove(u' ');
    account.remove(u' ');
    const bank::IbanCalculation calculation = bank::BankKit::calcIban(code, account.trimmed());
    if (calculation.result != bank::IbanCalcResult::Computed) {
        result.answer = static_cast<int>(calculation.result);
        const bank::IbanCalcMessage message = bank::ibanCalcMessage(calculation);
        result.message = message.text;
        result.warning = message.warning;
        result.withoutIbanRules = calculation.withoutIbanRules;
        return result;
    }
    if (!bank::BankKit::checkIban(calculation.iban) || calculation.bic.isEmpty())
        return result;
    result.replaced = true;
    result.bic = calculation.bic;
    result.iban = calculation.iban;
    return result;
}

} // namespace zv::exchange
