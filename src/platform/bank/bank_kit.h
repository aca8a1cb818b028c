#pragma once

#include "platform/bank/account_check.h"
#include "platform/bank/iban_calculation.h"

#include <QString>
#include <optional>

// The banking kit: German bank codes, BICs, account numbers, IBANs and creditor ids.
//
// The bank data come from the Bundesbank bank-code file "bankleitzahlen.txt" in the data folder (the
// program folder), read once on the first look-up after setDataFolder. The build copies the file
// that the ktoblzcheck package ships next to the program; a user replaces it with a current one.
// Account numbers are checked with the check method of the bank-code file through libktoblzcheck.
//
// One function for each operation of the banking kit the program was written against, with the
// same results:
//
//   kit operation          here                     results
//   BLZSetPath(folder)     setDataFolder(folder)    -
//   BLZGetInfo(code)       bankInfo(code)           short name and check method, both empty when unknown
//   BLZGetInfoEx(code)     bankInfoEx(code)         name, postal code, town, BIC; nullopt = result not 0
//   BICExists(bic)         bicExists(bic)           BicCheck: 0 found, -1 no verdict, other not found;
//                                                   the bank code of the BIC
//   CheckKontoNr(code,     checkAccount(code,       AccountCheck: 0 correct, 211 wrong, 212 bank without
//     account, method)       account, method)       check method, other (-1) no verdict
//   CheckIBAN(iban)        checkIban(iban)          true = 1 valid, false = any other
//   CheckCdtrId(id)        checkCreditorId(id)      true = non-zero valid
//   CalcIBAN(code,         calcIban(code, account)  IbanCalcResult: 0 computed, 401 not unique, 402 not
//     account)                                      used in payments, other an error code to show;
//                                                   the BIC and the IBAN
//
// Texts go in as the user typed them after trimming (the callers remove blanks); IBANs, BICs and
// creditor ids are accepted in their electronic form only: capital letters and digits, no blanks.
// All functions run on the user-interface thread.
namespace zv::bank
{

struct BankInfo {
    QString shortName;   // up to 27 characters
    QString checkMethod; // two characters, "09" for a bank that checks no account numbers
};

struct BankDetails {
    QString name; // up to 58 characters
    QString postalCode;
    QString town;
    QString bic; // empty when the bank-code file names none
};

enum class BicCheck {
    Found = 0,
    NoVerdict = -1, // no bank-code data to ask
    NotFound = 1,   // a BIC of the right form that no German bank code carries
    WrongFormat = 2,
};

struct BicLookup {
    BicCheck result{BicCheck::NoVerdict};
    QString bankCode; // the bank code carrying the BIC, empty unless Found
};

class BankKit
{
  public:
    static constexpr auto bankCodeFileName = "bankleitzahlen.txt";

    // The folder that holds the bank-code file; the data are read again on the next look-up.
    static void setDataFolder(const QString& folder);
    static QString dataFolder();

    static BankInfo bankInfo(const QString& bankCode);
    static std::optional<BankDetails> bankInfoEx(const QString& bankCode);
    static BicLookup bicExists(const QString& bic);
    // An empty method takes the bank's own from the bank-code file.
    static AccountCheck checkAccount(const QString& bankCode, const QString& accountNumber,
                                     const QString& checkMethod = {});
    static bool checkIban(const QString& iban);
    static bool checkCreditorId(const QString& creditorId);
    static IbanCalculation calcIban(const QString& bankCode, const QString& accountNumber);
};

} // namespace zv::bank
