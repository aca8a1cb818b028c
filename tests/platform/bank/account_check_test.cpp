#include "platform/bank/account_check.h"
#include "platform/bank/bank_kit.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace zv::bank
{
namespace
{

// The verdict of the ktoblzcheck command, which looks the bank's method up in its own copy of the
// Bundesbank data: exit code 0 match, 1 unknown method, 2 no match, 3 unknown bank.
AccountCheck oracleVerdict(const QString& bankCode, const QString& account)
{
    QProcess tool;
    tool.start("ktoblzcheck", {"--returncode", bankCode, account});
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "ktoblzcheck did not run";
        return AccountCheck::NoVerdict;
    }
    switch (tool.exitCode()) {
    case 0:
        return AccountCheck::Correct;
    case 2:
        return AccountCheck::Wrong;
    default:
        return AccountCheck::NoVerdict;
    }
}

// Banks with different check methods (none of them "09"), each with account numbers and copies
// with one digit changed.
TEST(AccountCheck, AgreesWithTheKtoblzcheckCommand)
{
    BankKit::setDataFolder(ZV_PROGRAM_FOLDER);
    const QString banks[] = {"37040044", "10010010", "12030000", "50010517", "70150000",
                             "10050000", "76026000", "43060967", "30020900"};
    const QString accounts[] = {"532013000", "1234567890", "12345678", "6543210", "9290701", "1000066"};
    int correct = 0;
    int wrong = 0;
    for (const QString& bank : banks) {
        for (const QString& base : accounts) {
            for (int position = -1; position < base.size(); position += 3) {
                QString account = base;
                if (position >= 0) {
                    account[position] = QChar(u'0' + (account[position].digitValue() + 7) % 10);
                }
                SCOPED_TRACE((bank + "/" + account).toStdString());
                const AccountCheck expected = oracleVerdict(bank, account);
                EXPECT_EQ(BankKit::checkAccount(bank, account), expected);
                correct += expected == AccountCheck::Correct;
                wrong += expected == AccountCheck::Wrong;
            }
        }
    }
    // The table reaches both verdicts, so a kit that always says one thing would fail it.
    EXPECT_GT(correct, 5);
    EXPECT_GT(wrong, 5);
    BankKit::setDataFolder({});
}

TEST(AccountCheck, MethodWithoutCheck)
{
    EXPECT_EQ(checkAccountNumber("10000000", "1234", "09"), AccountCheck::NoCheckMethod);
}

// The check library passes an empty account and some non-digits; these never reach it.
TEST(AccountCheck, NoAccountNumberIsWrong)
{
    EXPECT_TRUE(isAccountNumberForm(u"1"));
    EXPECT_TRUE(isAccountNumberForm(u"0532013000"));
    for (const QString account : {"", "abc", "0", "0000000000", "12345678901", "53201300a", " 532013000",
                                  "532 013000", "532013000 ", "-532013000", "5320130,0"}) {
        SCOPED_TRACE(account.toStdString());
        EXPECT_FALSE(isAccountNumberForm(account));
        EXPECT_EQ(checkAccountNumber("37040044", account, "13"), AccountCheck::Wrong);
        EXPECT_EQ(checkAccountNumber("10000000", account, "09"), AccountCheck::Wrong);
    }
}

TEST(AccountCheck, MalformedBankCodeOrMethodGivesNoVerdict)
{
    for (const auto& [bank, method] : {std::pair<QString, QString>{"3704004", "13"},
                                       {"3704004A", "13"},
                                       {"370400440", "13"},
                                       {"37040044", ""},
                                       {"37040044", "1"}}) {
        SCOPED_TRACE((bank + "/" + method).toStdString());
        EXPECT_EQ(checkAccountNumber(bank, "532013000", method), AccountCheck::NoVerdict);
    }
}

} // namespace
} // namespace zv::bank
