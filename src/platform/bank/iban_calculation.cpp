#include "platform/bank/iban_calculation.h"

#include "platform/bank/account_check.h"
#include "platform/bank/bank_characters.h"
#include "platform/bank/iban.h"

namespace zv::bank
{
namespace
{

constexpr auto plainRule = u"0000";
constexpr auto ruleWithoutCalculation = u"0001";

IbanCalcResult verdictOfBank(const BankCodeRecord& bank, const QString& accountNumber)
{
    if (bank.markedForDeletion) {
        return IbanCalcResult::NotInPaymentTraffic;
    }
    const QString ruleNumber = bank.ibanRule.left(4);
    if (ruleNumber == ruleWithoutCalculation) {
        return IbanCalcResult::NotInPaymentTraffic;
    }
    if (bank.ibanRule.size() != 6 || ruleNumber != plainRule) {
        return IbanCalcResult::NotUnique;
    }
    if (checkAccountNumber(bank.code, accountNumber, bank.checkMethod) == AccountCheck::Wrong) {
        return IbanCalcResult::NotUnique;
    }
    return IbanCalcResult::Computed;
}

} // namespace

IbanCalculation calculateGermanIban(const BankCodeRecord* bank, const QString& bankCode,
                                    const QString& accountNumber)
{
    IbanCalculation calculation;
    if (bankCode.size() != 8 || !isDigitText(bankCode) || !isAccountNumberForm(accountNumber)) {
        calculation.result = IbanCalcResult::MalformedInput;
        return calculation;
    }
    if (!bank) {
        calculation.result = IbanCalcResult::UnknownBankCode;
        return calculation;
    }
    calculation.bic = bank->bic;
    calculation.result = verdictOfBank(*bank, accountNumber);
    if (calculation.result == IbanCalcResult::Computed) {
        calculation.iban = germanIban(bankCode, accountNumber);
    }
    return calculation;
}

} // namespace zv::bank
