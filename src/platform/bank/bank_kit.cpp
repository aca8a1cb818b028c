#include "platform/bank/bank_kit.h"

#include "platform/bank/bank_code_file.h"
#include "platform/bank/bank_code_table.h"
#include "platform/bank/bic.h"
#include "platform/bank/creditor_id.h"
#include "platform/bank/iban.h"

#include <QDir>

namespace zv::bank
{
namespace
{

struct KitState {
    QString folder;
    std::optional<BankCodeTable> table; // read on first use
};

KitState& state()
{
    static KitState kit;
    return kit;
}

const BankCodeTable& bankCodes()
{
    KitState& kit = state();
    if (!kit.table) {
        if (kit.folder.isEmpty()) {
            kit.table.emplace();
        } else {
            const QString path = QDir(kit.folder).filePath(BankKit::bankCodeFileName);
            kit.table.emplace(readBankCodeFile(path).records);
        }
    }
    return *kit.table;
}

} // namespace

void BankKit::setDataFolder(const QString& folder)
{
    state().folder = folder;
    state().table.reset();
}

QString BankKit::dataFolder()
{
    return state().folder;
}

BankInfo BankKit::bankInfo(const QString& bankCode)
{
    const BankCodeRecord* bank = bankCodes().findCode(bankCode);
    return bank ? BankInfo{bank->shortName, bank->checkMethod} : BankInfo{};
}

std::optional<BankDetails> BankKit::bankInfoEx(const QString& bankCode)
{
    const BankCodeRecord* bank = bankCodes().findCode(bankCode);
    if (!bank) {
        return std::nullopt;
    }
    return BankDetails{bank->name, bank->postalCode, bank->town, bank->bic};
}

BicLookup BankKit::bicExists(const QString& bic)
{
    if (!isBicFormat(bic)) {
        return {BicCheck::WrongFormat, {}};
    }
    const BankCodeTable& table = bankCodes();
    if (table.isEmpty()) {
        return {BicCheck::NoVerdict, {}};
    }
    const BankCodeRecord* bank = table.findBic(bic);
    return bank ? BicLookup{BicCheck::Found, bank->code} : BicLookup{BicCheck::NotFound, {}};
}

AccountCheck BankKit::checkAccount(const QString& bankCode, const QString& accountNumber,
                                   const QString& checkMethod)
{
    const QString method = checkMethod.isEmpty() ? bankInfo(bankCode).checkMethod : checkMethod;
    return checkAccountNumber(bankCode, accountNumber, method);
}

bool BankKit::checkIban(const QString& iban)
{
    return isValidIban(iban);
}

bool BankKit::checkCreditorId(const QString& creditorId)
{
    return isValidCreditorId(creditorId);
}

IbanCalculation BankKit::calcIban(const QString& bankCode, const QString& accountNumber)
{
    const BankCodeTable& table = bankCodes();
    if (table.isEmpty()) {
        return {IbanCalcResult::NoBankData, {}, {}, true};
    }
    return calculateGermanIban(table.findCode(bankCode), bankCode, accountNumber);
}

} // namespace zv::bank
