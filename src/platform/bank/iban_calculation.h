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
};

// Calculates the IBAN of an account at the bank of the record (nullptr: the code is unknown). The
// plain rule (IBAN rule 0000, any version) is the only one calculated; every other rule gives
// NotUnique, except rule 0001 ("no IBAN calculation"), which gives NotInPaymentTraffic.
IbanCalculation calculateGermanIban(const BankCodeRecord* bank, const QString& bankCode,
                                    const QString& accountNumber);

} // namespace zv::bank
