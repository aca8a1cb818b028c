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
    calculation.withoutIbanRules =
        calculation.result == IbanCalcResult::NotUnique && bank->ibanRule.isEmpty();
    if (calculation.result == IbanCalcResult::Computed) {
        calculation.iban = germanIban(bankCode, accountNumber);
    }
    return calculation;
}

QString currentBankCodeFileHint(bool noFile)
{
    return (noFile ? QStringLiteral("Das Programm hat keine Bankleitzahlendatei.")
                   : QStringLiteral("Die Bankleitzahlendatei des Programms enthält keine IBAN-Regeln.")) +
           QStringLiteral(
               " Eine aktuelle Bankleitzahlendatei der Deutschen Bundesbank mit ihren IBAN-Regeln, "
               "als \"bankleitzahlen.txt\" neben das Programm gelegt, ermöglicht die Berechnung.");
}

IbanCalcMessage ibanCalcMessage(const IbanCalculation& calculation)
{
    IbanCalcMessage message;
    switch (calculation.result) {
    case IbanCalcResult::Computed:
        return message;
    case IbanCalcResult::NotUnique:
        message.text = QStringLiteral("Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\n"
                                      "und sollte vom Zahlungsempfänger/Zahlungspflichtigen geprüft werden!");
        break;
    case IbanCalcResult::NotInPaymentTraffic:
        message.text = QStringLiteral("Es ist keine IBAN-Berechnung möglich, da diese Bankverbindung im "
                                      "Zahlungsverkehr keine Verwendung findet!");
        break;
    default:
        message.text = QStringLiteral("Die IBAN-Nr. konnte aufgrund eines Fehlers nicht berechnet werden.\r\n"
                                      "Fehler-Code: %1")
                           .arg(int(calculation.result));
        message.warning = true;
        break;
    }
    if (calculation.withoutIbanRules)
        message.text += QStringLiteral("\r\n\r\n") +
                        currentBankCodeFileHint(calculation.result == IbanCalcResult::NoBankData);
    return message;
}

} // namespace zv::bank
