#pragma once

#include <QString>

namespace zv::bank
{

// One line of the Bundesbank bank-code file ("Bankleitzahlendatei"): a bank or one of its branches.
struct BankCodeRecord {
    QString code;             // bank code (Bankleitzahl), 8 digits
    bool isBankItself{};      // feature flag 1; a branch of the bank carries 2
    QString name;             // full name, up to 58 characters
    QString postalCode;       // 5 digits
    QString town;             // up to 35 characters
    QString shortName;        // up to 27 characters
    QString pan;              // 5 digits, the card-payment institute number
    QString bic;              // 11 characters, empty when the record names none
    QString checkMethod;      // account-number check method, 2 characters ("09": no check)
    QString recordNumber;     // 6 digits
    QChar changeFlag;         // A added, D deleted, U unchanged, M modified
    bool markedForDeletion{}; // the code will be dropped; see successorCode
    QString successorCode;    // 8 digits, "00000000" when there is none
    QString
        ibanRule; // 6 digits (4-digit rule number, 2-digit version); empty when the file has no such column
};

} // namespace zv::bank
