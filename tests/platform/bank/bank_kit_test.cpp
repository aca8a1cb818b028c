#include "platform/bank/bank_kit.h"

#include "platform/bank/bank_code_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::bank
{
namespace
{

using test::bankRecord;

BankCodeRecord branchOf(BankCodeRecord bank, const QString& town)
{
    bank.isBankItself = false;
    bank.town = town;
    bank.shortName = bank.name.left(20) + " " + town;
    return bank;
}

BankCodeRecord withRule(BankCodeRecord bank, const QString& ibanRule)
{
    bank.ibanRule = ibanRule;
    return bank;
}

BankCodeRecord markedForDeletion(BankCodeRecord bank)
{
    bank.markedForDeletion = true;
    bank.successorCode = "37040044";
    return bank;
}

const BankCodeRecord commerzbank = [] {
    BankCodeRecord r = bankRecord("37040044", "Commerzbank", "COBADEFFXXX", "13");
    r.postalCode = "50447";
    r.town = QString::fromUtf8("Köln");
    r.shortName = QString::fromUtf8("Commerzbank Köln");
    return r;
}();
const BankCodeRecord bundesbank = bankRecord("10000000", "Bundesbank", "MARKDEF1100", "09");
const BankCodeRecord postbank = bankRecord("10010010", "Postbank", "PBNKDEFFXXX", "24");

// A small bank-code file in a fresh folder; the kit reads it from there.
class BankKitTest : public ::testing::Test
{
  protected:
    void useFile(const QByteArray& bytes)
    {
        folder_.write(BankKit::bankCodeFileName, bytes);
        BankKit::setDataFolder(folder_.path());
    }
    void SetUp() override
    {
        useFile(test::bankCodeFile({
            bundesbank,
            postbank,
            branchOf(commerzbank, "Bergisch Gladbach"), // a branch ahead of the bank's own record
            commerzbank,
            withRule(bankRecord("50000001", "Regelbank", "REGLDEFFXXX", "13"), "000503"),
            withRule(bankRecord("50000002", "Ohne IBAN Bank", "OHNEDEFFXXX", "13"), "000100"),
            markedForDeletion(bankRecord("50000003", "Alte Bank", "ALTEDEFFXXX", "09")),
            bankRecord("50000004", "Neue Bank Version", "NEUEDEFFXXX", "09", "000001"),
        }));
    }
    void TearDown() override { BankKit::setDataFolder({}); }

    test::TempFolder folder_;
};

TEST_F(BankKitTest, BankInfoOfTheBanksOwnRecord)
{
    const BankInfo info = BankKit::bankInfo("37040044");
    EXPECT_EQ(info.shortName, QString::fromUtf8("Commerzbank Köln"));
    EXPECT_EQ(info.checkMethod, "13");

    const auto details = BankKit::bankInfoEx("37040044");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->name, "Commerzbank");
    EXPECT_EQ(details->postalCode, "50447");
    EXPECT_EQ(details->town, QString::fromUtf8("Köln"));
    EXPECT_EQ(details->bic, "COBADEFFXXX");
}

TEST_F(BankKitTest, UnknownOrMalformedBankCode)
{
    for (const QString code : {"37040045", "3704004", "", "3704004X"}) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_TRUE(BankKit::bankInfo(code).shortName.isEmpty());
        EXPECT_TRUE(BankKit::bankInfo(code).checkMethod.isEmpty());
        EXPECT_FALSE(BankKit::bankInfoEx(code));
    }
}

TEST_F(BankKitTest, BicLookup)
{
    struct Case {
        QString bic;
        BicCheck result;
        QString bankCode;
    };
    const Case cases[] = {
        {"COBADEFFXXX", BicCheck::Found, "37040044"}, // on the branch and the bank: the bank's code
        {"COBADEFF", BicCheck::Found, "37040044"},    // 8 characters name the head office
        {"MARKDEF1100", BicCheck::Found, "10000000"},
        {"MARKDEF1", BicCheck::NotFound, ""}, // head office "XXX" is another BIC than branch "100"
        {"DEUTDEFFXXX", BicCheck::NotFound, ""},
        {"cobadeffxxx", BicCheck::WrongFormat, ""},
        {"COBADEFFXX", BicCheck::WrongFormat, ""},
        {"COBA DEFF", BicCheck::WrongFormat, ""},
        {"", BicCheck::WrongFormat, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bic.toStdString());
        const BicLookup lookup = BankKit::bicExists(c.bic);
        EXPECT_EQ(lookup.result, c.result);
        EXPECT_EQ(lookup.bankCode, c.bankCode);
    }
}

TEST_F(BankKitTest, AccountCheckTakesTheBanksMethodUnlessGiven)
{
    EXPECT_EQ(BankKit::checkAccount("37040044", "532013000"), AccountCheck::Correct);
    EXPECT_EQ(BankKit::checkAccount("37040044", "532113000"), AccountCheck::Wrong);
    EXPECT_EQ(BankKit::checkAccount("10000000", "532113000"), AccountCheck::NoCheckMethod);
    EXPECT_EQ(BankKit::checkAccount("10000000", "532113000", "13"), AccountCheck::Wrong);
    EXPECT_EQ(BankKit::checkAccount("99999999", "532013000"), AccountCheck::NoVerdict);
    EXPECT_EQ(BankKit::checkAccount("37040044", "532013000", "Z9"), AccountCheck::NoVerdict);
}

TEST_F(BankKitTest, IbanCalculation)
{
    struct Case {
        QString bankCode;
        QString account;
        IbanCalcResult result;
        QString bic;
        QString iban;
    };
    const Case cases[] = {
        {"37040044", "532013000", IbanCalcResult::Computed, "COBADEFFXXX", "DE89370400440532013000"},
        {"37040044", "0532013000", IbanCalcResult::Computed, "COBADEFFXXX", "DE89370400440532013000"},
        {"10000000", "1", IbanCalcResult::Computed, "MARKDEF1100", "DE50100000000000000001"},
        {"50000004", "1", IbanCalcResult::Computed, "NEUEDEFFXXX", "DE63500000040000000001"},
        // the account fails the bank's check method
        {"37040044", "532113000", IbanCalcResult::NotUnique, "COBADEFFXXX", ""},
        // a special rule of the bank that is not calculated here
        {"50000001", "532013000", IbanCalcResult::NotUnique, "REGLDEFFXXX", ""},
        {"50000002", "532013000", IbanCalcResult::NotInPaymentTraffic, "OHNEDEFFXXX", ""},
        {"50000003", "1", IbanCalcResult::NotInPaymentTraffic, "ALTEDEFFXXX", ""},
        {"37040045", "532013000", IbanCalcResult::UnknownBankCode, "", ""},
        {"3704004", "532013000", IbanCalcResult::MalformedInput, "", ""},
        {"37040044", "", IbanCalcResult::MalformedInput, "", ""},
        {"37040044", "0000000000", IbanCalcResult::MalformedInput, "", ""},
        {"37040044", "12345678901", IbanCalcResult::MalformedInput, "", ""},
        {"37040044", "532,5", IbanCalcResult::MalformedInput, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.bankCode + "/" + c.account).toStdString());
        const IbanCalculation calculation = BankKit::calcIban(c.bankCode, c.account);
        EXPECT_EQ(calculation.result, c.result);
        EXPECT_EQ(calculation.bic, c.bic);
        EXPECT_EQ(calculation.iban, c.iban);
        if (!c.iban.isEmpty()) {
            EXPECT_TRUE(BankKit::checkIban(calculation.iban));
        }
    }
}

TEST_F(BankKitTest, FileWithoutIbanRulesCalculatesNoIban)
{
    useFile(test::bankCodeFile({commerzbank}, false));
    const IbanCalculation calculation = BankKit::calcIban("37040044", "532013000");
    EXPECT_EQ(calculation.result, IbanCalcResult::NotUnique);
    EXPECT_EQ(calculation.bic, "COBADEFFXXX");
    EXPECT_EQ(calculation.iban, "");
    // The rule stands; the message says what makes the calculation work.
    EXPECT_TRUE(calculation.withoutIbanRules);
    const IbanCalcMessage message = ibanCalcMessage(calculation);
    EXPECT_EQ(message.text, "Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\nund sollte vom "
                            "Zahlungsempfänger/Zahlungspflichtigen geprüft werden!\r\n\r\nDie "
                            "Bankleitzahlendatei des Programms enthält keine IBAN-Regeln. Eine aktuelle "
                            "Bankleitzahlendatei der Deutschen Bundesbank mit ihren IBAN-Regeln, als "
                            "\"bankleitzahlen.txt\" neben das Programm gelegt, ermöglicht die Berechnung.");
    EXPECT_FALSE(message.warning);
}

TEST_F(BankKitTest, OnlyAMissingRuleOrFileBringsTheHintOfTheBankCodeFile)
{
    useFile(test::bankCodeFile({commerzbank}, true));
    struct Case {
        const char* account;
        IbanCalcResult result;
        const char* text;
    };
    const Case cases[] = {
        {"532013000", IbanCalcResult::Computed, ""},
        {"532113000", IbanCalcResult::NotUnique,
         "Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\nund sollte vom "
         "Zahlungsempfänger/Zahlungspflichtigen geprüft werden!"},
        {"0", IbanCalcResult::MalformedInput,
         "Die IBAN-Nr. konnte aufgrund eines Fehlers nicht berechnet werden.\r\nFehler-Code: 404"},
    };
    for (const Case& c : cases) {
        const IbanCalculation calculation = BankKit::calcIban("37040044", QString::fromLatin1(c.account));
        EXPECT_EQ(calculation.result, c.result) << c.account;
        EXPECT_FALSE(calculation.withoutIbanRules) << c.account;
        EXPECT_EQ(ibanCalcMessage(calculation).text, QString::fromUtf8(c.text)) << c.account;
    }
    BankKit::setDataFolder(folder_.file("empty"));
    const IbanCalcMessage none = ibanCalcMessage(BankKit::calcIban("37040044", "532013000"));
    EXPECT_TRUE(none.warning);
    EXPECT_TRUE(
        none.text.startsWith("Die IBAN-Nr. konnte aufgrund eines Fehlers nicht berechnet werden.\r\n"
                             "Fehler-Code: 405\r\n\r\nDas Programm hat keine Bankleitzahlendatei. Eine "
                             "aktuelle Bankleitzahlendatei"))
        << none.text.toStdString();
}

TEST_F(BankKitTest, WithoutBankDataNothingIsFound)
{
    BankKit::setDataFolder(folder_.file("empty"));
    EXPECT_FALSE(BankKit::bankInfoEx("37040044"));
    EXPECT_EQ(BankKit::bicExists("COBADEFFXXX").result, BicCheck::NoVerdict);
    EXPECT_EQ(BankKit::checkAccount("37040044", "532013000"), AccountCheck::NoVerdict);
    EXPECT_EQ(BankKit::calcIban("37040044", "532013000").result, IbanCalcResult::NoBankData);
}

TEST_F(BankKitTest, NewFolderIsReadAgain)
{
    ASSERT_TRUE(BankKit::bankInfoEx("10010010"));
    test::TempFolder other;
    other.write(BankKit::bankCodeFileName, test::bankCodeFile({commerzbank}));
    BankKit::setDataFolder(other.path());
    EXPECT_FALSE(BankKit::bankInfoEx("10010010"));
    EXPECT_TRUE(BankKit::bankInfoEx("37040044"));
}

// The file that the build puts next to the program.
TEST(BankKitInstalledFile, BundesbankAndCommerzbank)
{
    BankKit::setDataFolder(ZV_PROGRAM_FOLDER);
    const auto bundesbank = BankKit::bankInfoEx("10000000");
    ASSERT_TRUE(bundesbank);
    EXPECT_EQ(bundesbank->name, "Bundesbank");
    EXPECT_EQ(bundesbank->bic, "MARKDEF1100");
    EXPECT_EQ(BankKit::bicExists("MARKDEF1100").bankCode, "10000000");
    EXPECT_EQ(BankKit::bankInfo("37040044").checkMethod, "13");
    EXPECT_EQ(BankKit::bankInfoEx("37040044")->town, QString::fromUtf8("Köln"));
    EXPECT_EQ(BankKit::checkAccount("37040044", "532013000"), AccountCheck::Correct);
    BankKit::setDataFolder({});
}

} // namespace
} // namespace zv::bank
