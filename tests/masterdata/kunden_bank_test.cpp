/*
 * Checks the bank rules behind the customer form: calculating an IBAN, looking up a bank, and
 * choosing the check mark for the IBAN box. The functions are called directly without a window,
 * against the test bank data, and boxes catches the messages they raise.
 */
#include "masterdata/kinds/kunden_bank.h"

#include "platform/ui/messages/scripted_responder.h"
#include "support/bank_data.h"

#include <gtest/gtest.h>

namespace zv::kunden
{
namespace
{

class KundenBank : public ::testing::Test
{
  protected:
    test::BankData banken;
    ui::ScriptedResponder boxes;
};

TEST_F(KundenBank, CalculatesThePlainRuleAndKeepsTheBic)
{
    QString bic;
    // Blanks are removed from both inputs. The result is DE, the check digits 89, the bank code
    // 37040044 and the ten-digit account number 0532013000.
    EXPECT_EQ(Berechne_IBAN("370 400 44", "0532 013 000", bic), "DE89370400440532013000");
    EXPECT_EQ(bic, "COBADEFFXXX");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(KundenBank, ResultCodesGiveTheirMessagesAndNoIban)
{
    struct {
        const char* blz;
        const char* konto;
        const char* anfang;
        ui::MessageIcon icon;
    } faelle[] = {
        {"50010517", "5320130", "Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\nund sollte",
         ui::MessageIcon::Information},
        {"10000000", "1234567", "Es ist keine IBAN-Berechnung möglich", ui::MessageIcon::Information},
        {"99999999", "1234567",
         "Die IBAN-Nr. konnte aufgrund eines Fehlers nicht berechnet werden.\r\nFehler-Code: 403",
         ui::MessageIcon::Warning},
    };
    for (const auto& fall : faelle) {
        // The record is emptied for each case, so the size check below counts only the message of
        // this call.
        boxes.clearShown();
        QString bic = "alt";
        EXPECT_EQ(Berechne_IBAN(fall.blz, fall.konto, bic), "") << fall.blz;
        ASSERT_EQ(boxes.shown().size(), 1) << fall.blz;
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(QString::fromUtf8(fall.anfang)))
            << boxes.shown()[0].text.toStdString();
        EXPECT_EQ(boxes.shown()[0].icon, fall.icon);
    }
}

TEST_F(KundenBank, BankLookUpByCodeOrBic)
{
    // Blanks around the entry are ignored, and the short BIC of eight characters finds the same
    // bank as the full one of eleven.
    for (const char* eingabe : {"37040044", "COBADEFFXXX", " COBADEFF "}) {
        const auto suche = sucheBank(QString::fromLatin1(eingabe));
        ASSERT_TRUE(suche) << eingabe;
        EXPECT_EQ(suche->kurzname, "Commerzbank Koeln");
        EXPECT_EQ(suche->bild, Pruefbild::Haken);
        EXPECT_EQ(suche->info, "Institut: Commerzbank\r\nPlz Ort: 50447 Koeln\r\nBIC: COBADEFFXXX");
    }
    const auto unbekannt = sucheBank("12345678");
    // An unknown code still gives a result, with a cross and a text to show; only a blank entry
    // gives none.
    ASSERT_TRUE(unbekannt);
    EXPECT_EQ(unbekannt->bild, Pruefbild::Kreuz);
    EXPECT_EQ(unbekannt->info, "Bankleitzahl/BIC nicht gefunden oder falsches Format");
    EXPECT_FALSE(sucheBank("  "));
}

TEST_F(KundenBank, IbanBoxChecksAnIbanOrAnAccountNumber)
{
    EXPECT_EQ(pruefeIbanBox("DE89370400440532013000", ""), Pruefbild::Haken);
    // Only the check digits differ from the line above, 88 instead of 89, and that is enough for a
    // cross.
    EXPECT_EQ(pruefeIbanBox("DE88370400440532013000", ""), Pruefbild::Kreuz);
    EXPECT_EQ(pruefeIbanBox("532013000", "37040044"), Pruefbild::Haken);
    EXPECT_EQ(pruefeIbanBox("1234567", "COBADEFFXXX"),
              Pruefbild::Kreuz); // ktoblzcheck: account and bank do not match
    EXPECT_EQ(pruefeIbanBox("1234567", "10000000"), Pruefbild::Strich);
    // A full IBAN is checked without a bank code, but an account number alone cannot be judged and
    // gets no mark.
    EXPECT_EQ(pruefeIbanBox("532013000", ""), Pruefbild::Keins);
    EXPECT_EQ(pruefeIbanBox("", "37040044"), Pruefbild::Keins);
}

TEST_F(KundenBank, CalculationOnLeavingNeedsAnEightDigitCodeAndAnAccountNumber)
{
    QString bic;
    const auto ersatz = berechneIbanBeimVerlassen("532013000", "37040044", bic);
    ASSERT_TRUE(ersatz);
    EXPECT_EQ(ersatz->iban, "DE89370400440532013000");
    EXPECT_EQ(ersatz->bic, "COBADEFFXXX");
    // Seven digits or a BIC do not start the calculation, although pruefeIbanBox accepts a BIC as
    // the bank.
    EXPECT_FALSE(berechneIbanBeimVerlassen("532013000", "3704004", bic));
    EXPECT_FALSE(berechneIbanBeimVerlassen("532013000", "COBADEFFXXX", bic));
    EXPECT_FALSE(berechneIbanBeimVerlassen("", "37040044", bic));
}

} // namespace
} // namespace zv::kunden
