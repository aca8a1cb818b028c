#pragma once

#include "support/temp_folder.h"

#include <QString>

namespace zv::test
{

// A bank-code file of a few banks in the Bundesbank format with IBAN rules, set as the banking
// kit's data for the life of the object:
//   37040044 Commerzbank Köln, BIC COBADEFFXXX, check method 13, plain IBAN rule 000000
//   10000000 Bundesbank Berlin, BIC MARKDEF1100, method 09 (no check), rule 000100 (no IBAN)
//   50010517 ING-DiBa, BIC INGDDEFFXXX, method 13, rule 000500 (special rule, not calculated)
//   20041111 comdirect, BIC COBADEHDXXX, method 09, a line without the IBAN-rule column
class BankData
{
  public:
    BankData();
    ~BankData();
    BankData(const BankData&) = delete;
    BankData& operator=(const BankData&) = delete;

  private:
    TempFolder folder_;
};

} // namespace zv::test
