#include "platform/bank/bank_code_table.h"

#include "platform/bank/bic.h"

namespace zv::bank
{
namespace
{

// Keeps the first record of a key unless a later one is the bank's own record and the kept one is not.
void indexRecord(QHash<QString, qsizetype>& index, const QString& key, qsizetype position,
                 const std::vector<BankCodeRecord>& records)
{
    const auto kept = index.constFind(key);
    if (kept == index.constEnd() || (!records[*kept].isBankItself && records[position].isBankItself)) {
        index.insert(key, position);
    }
}

} // namespace

BankCodeTable::BankCodeTable(std::vector<BankCodeRecord> records) : records_(std::move(records))
{
    byCode_.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        const BankCodeRecord& record = records_[i];
        indexRecord(byCode_, record.code, i, records_);
        if (!record.bic.isEmpty()) {
            indexRecord(byBic_, bicWithBranch(record.bic), i, records_);
        }
    }
}

const BankCodeRecord* BankCodeTable::findCode(const QString& bankCode) const
{
    const auto found = byCode_.constFind(bankCode);
    return found == byCode_.constEnd() ? nullptr : &records_[*found];
}

const BankCodeRecord* BankCodeTable::findBic(const QString& bic) const
{
    const auto found = byBic_.constFind(bicWithBranch(bic));
    return found == byBic_.constEnd() ? nullptr : &records_[*found];
}

} // namespace zv::bank
