#pragma once

#include "platform/bank/bank_code_record.h"

#include <QString>

namespace zv::bank
{

// The result codes of the IBAN calculation of a German bank code and account number.
enum class IbanCalcResult {
    Computed = 0,
    // No IBAN that is sure to be right: the bank's IBAN rule asks for a special calculation that
    // this program does not do (or the bank-code file names no rule), or the account number fails
    // the bank's check method. The user should ask the payee or payer for the IBAN.
    NotUnique = 401,
    // The bank code is marked for deletion, or its IBAN rule says no IBAN is calculated for it.
    NotInPaymentTraffic = 402,
    UnknownBankCode = 403,
    MalformedInput = 404, // bank code not 8 digits, or account number not 1 to 10 digits / all zeros
    NoBankData = 405,     // the bank-code file is missing or holds no record
};

struct IbanCalculation {
    IbanCalcResult result{IbanCalcResult::NoBankData};
    QString bic;  // the bank's BIC whenever the bank is known, whatever the result
    QString iban; // only with Computed
    // No IBAN because the bank-code data lack what the calculation needs: there are none, or the
    // file names no IBAN rule for the bank (the copy the build ships has no such column). A current
    // file of the Deutsche Bundesbank makes the calculation work.
    bool withoutIbanRules{false};
};

// The message of a calculation that gave no IBAN, as every window and report says it: the result's
// text and, where the bank-code data lacked the rules, what makes the calculation work. Empty for
// Computed; `warning` for an error code, otherwise an information.
struct IbanCalcMessage {
    QString text;
    bool warning{false};
};
IbanCalcMessage ibanCalcMessage(const IbanCalculation& calculation);

// What makes the calculation work when the bank-code data lack the IBAN rules (`noFile`: there is
// no bank-code file at all).
QString currentBankCodeFileHint(bool noFile);

// Calculates the IBAN of an account at the bank of the record (nullptr: the code is unknown). The
// plain rule (IBAN rule 0000, any version) is the only one calculated; every other rule gives
// NotUnique, except rule 0001 ("no IBAN calculation"), which gives NotInPaymentTraffic.
IbanCalculation calculateGermanIban(const BankCodeRecord* bank, const QString& bankCode,
                                    const QString& accountNumber);

} // namespace zv::bank
