#pragma once

#include "platform/bank/bank_code_record.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Reader of the Bundesbank bank-code file, a fixed-width text file with one record a line:
//
//   columns  width  field
//     1-8      8    bank code
//     9        1    feature flag (1 the bank itself, 2 a branch)
//    10-67    58    name
//    68-72     5    postal code
//    73-107   35    town
//   108-134   27    short name
//   135-139    5    PAN
//   140-150   11    BIC
//   151-152    2    check method
//   153-158    6    record number
//   159        1    change flag
//   160        1    deletion flag
//   161-168    8    successor bank code
//   169-174    6    IBAN rule (files since mid-2013; older files and the ktoblzcheck copy end at 168)
//
// The Bundesbank writes the file in ISO 8859-1; a file saved as UTF-8 is read as well.
namespace zv::bank
{

struct BankCodeFileContents {
    std::vector<BankCodeRecord> records;
    std::vector<int> badLines; // 1-based numbers of lines that are not a record
};

// Splits the file's bytes into records. Empty lines are skipped; a line of another length or
// without an 8-digit bank code is listed in badLines.
BankCodeFileContents parseBankCodeFile(const QByteArray& bytes);

// Reads and parses the file; an unreadable or missing file gives no records.
BankCodeFileContents readBankCodeFile(const QString& path);

} // namespace zv::bank
