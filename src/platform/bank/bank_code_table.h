#pragma once

#include "platform/bank/bank_code_record.h"

#include <QHash>
#include <QString>
#include <vector>

namespace zv::bank
{

// The records of a bank-code file with look-ups by bank code and by BIC. A code or BIC stands on
// the bank's own record and often on its branches too; the look-ups answer with the bank's own
// record (feature flag 1) where there is one, else with the first in file order.
class BankCodeTable
{
  public:
    BankCodeTable() = default;
    explicit BankCodeTable(std::vector<BankCodeRecord> records);

    bool isEmpty() const { return records_.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(records_.size()); }

    // The record of an 8-digit bank code; nullptr when the file has none.
    const BankCodeRecord* findCode(const QString& bankCode) const;
    // The record that carries the BIC (8 or 11 characters, "XXX" the head office); nullptr if none.
    const BankCodeRecord* findBic(const QString& bic) const;

  private:
    std::vector<BankCodeRecord> records_;
    QHash<QString, qsizetype> byCode_;
    QHash<QString, qsizetype> byBic_;
};

} // namespace zv::bank
