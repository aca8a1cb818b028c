#include "platform/bank/bank_code_file.h"
#include "platform/bank/bank_kit.h"

#include "platform/bank/bank_code_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zv::bank
{
namespace
{

using test::bankCodeLine;
using test::bankRecord;

BankCodeRecord cologneBranch()
{
    BankCodeRecord r = bankRecord("37040044", "Commerzbank", "", "13");
    r.isBankItself = false;
    r.postalCode = "51432";
    r.town = "Bergisch Gladbach";
    r.shortName = "Commerzbank Bergisch-Gladb";
    r.recordNumber = "005044";
    r.changeFlag = u'M';
    r.markedForDeletion = true;
    r.successorCode = "37040045";
    r.ibanRule = "000503";
    return r;
}

TEST(BankCodeFile, ReadsEveryFieldAtItsColumns)
{
    const BankCodeRecord written = cologneBranch();
    const auto contents = parseBankCodeFile(bankCodeLine(written));
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_TRUE(contents.badLines.empty());
    const BankCodeRecord& read = contents.records.front();
    EXPECT_EQ(read.code, "37040044");
    EXPECT_FALSE(read.isBankItself);
    EXPECT_EQ(read.name, "Commerzbank");
    EXPECT_EQ(read.postalCode, "51432");
    EXPECT_EQ(read.town, "Bergisch Gladbach");
    EXPECT_EQ(read.shortName, "Commerzbank Bergisch-Gladb");
    EXPECT_EQ(read.pan, "12345");
    EXPECT_EQ(read.bic, "");
    EXPECT_EQ(read.checkMethod, "13");
    EXPECT_EQ(read.recordNumber, "005044");
    EXPECT_EQ(read.changeFlag, u'M');
    EXPECT_TRUE(read.markedForDeletion);
    EXPECT_EQ(read.successorCode, "37040045");
    EXPECT_EQ(read.ibanRule, "000503");
}

TEST(BankCodeFile, OlderLayoutWithoutIbanRuleColumn)
{
    const auto contents = parseBankCodeFile(bankCodeLine(cologneBranch(), false));
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_EQ(contents.records.front().successorCode, "37040045");
    EXPECT_EQ(contents.records.front().ibanRule, "");
}

TEST(BankCodeFile, ReadsLatin1AndUtf8Umlauts)
{
    BankCodeRecord cologne = bankRecord("37040044", "Commerzbank", "COBADEFFXXX", "13");
    cologne.town = QString::fromUtf8("Köln");
    const QByteArray latin1 = bankCodeLine(cologne);
    ASSERT_EQ(latin1.count('\xf6'), 1);
    const QByteArray utf8 = QString::fromLatin1(latin1).toUtf8();
    for (const QByteArray& bytes : {latin1, utf8}) {
        const auto contents = parseBankCodeFile(bytes);
        ASSERT_EQ(contents.records.size(), 1u);
        EXPECT_EQ(contents.records.front().town, QString::fromUtf8("Köln"));
        EXPECT_EQ(contents.records.front().bic, "COBADEFFXXX");
    }
}

TEST(BankCodeFile, ListsLinesThatAreNoRecordAndSkipsEmptyLines)
{
    const QByteArray good = bankCodeLine(bankRecord("10000000", "Bundesbank", "MARKDEF1100", "09"));
    QByteArray letterInCode = good;
    letterInCode[3] = 'X';
    QByteArray featureThree = good;
    featureThree[8] = '3';
    const QByteArray file =
        good + "\r\n" + good.left(100) + "\r\n" + letterInCode + featureThree + good.trimmed();
    const auto contents = parseBankCodeFile(file);
    EXPECT_EQ(contents.records.size(), 2u); // the last line without a line end counts too
    EXPECT_EQ(contents.badLines, (std::vector<int>{3, 4, 5}));
}

TEST(BankCodeFile, MissingFileHasNoRecords)
{
    EXPECT_TRUE(readBankCodeFile(QDir::temp().filePath("no-such-folder/none.txt")).records.empty());
}

// The file that the build copies next to the program from the ktoblzcheck package.
TEST(BankCodeFile, InstalledFileReadsWhole)
{
    const auto contents = readBankCodeFile(QDir(ZV_PROGRAM_FOLDER).filePath(BankKit::bankCodeFileName));
    EXPECT_GT(contents.records.size(), 10000u);
    EXPECT_TRUE(contents.badLines.empty());
    const BankCodeRecord& first = contents.records.front();
    EXPECT_EQ(first.code, "10000000");
    EXPECT_TRUE(first.isBankItself);
    EXPECT_EQ(first.name, "Bundesbank");
    EXPECT_EQ(first.postalCode, "10591");
    EXPECT_EQ(first.town, "Berlin");
    EXPECT_EQ(first.bic, "MARKDEF1100");
    EXPECT_EQ(first.checkMethod, "09");
}

} // namespace
} // namespace zv::bank
