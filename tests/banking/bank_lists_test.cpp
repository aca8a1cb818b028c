// The firm's bank connections and the three short lists of the transfer form.
#include "banking/banks/BanknameInp.h"
#include "banking/banks/StammInp.h"
#include "banking/banking_registration.h"
#include "banking_window_fixture.h"
#include "support/bank_data.h"

#include "app/state/global_state.h"
#include "app/state/pick_lists.h"
#include "app/state/window_registry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv
{
namespace
{

using bankdaten::Bild;

using BankLists = test::BankingWindowTest;

TEST_F(BankLists, BankNamesShowTheStoredRowAndSaveOneRowWithNullForEmptyBoxes)
{
    execute("INSERT INTO Bankname_Tabelle (Bank1, BIC1, IBAN1, Bank3, BIC4) VALUES (?, ?, ?, ?, ?)",
            {"Sparkasse", "COBADEFFXXX", "", "Volksbank", "MARKDEF1100"});
    execute("INSERT INTO Bankname_Tabelle (Bank1) VALUES ('zweite Zeile')");
    auto fenster = shown<banking::BanknameInp>();
    EXPECT_EQ(fenster->windowTitle(), "Banknamen eingeben");
    EXPECT_EQ(fenster->Text1(0)->text(), "Sparkasse");
    EXPECT_EQ(fenster->Text1(2)->text(), ""); // an empty text stored elsewhere
    EXPECT_EQ(fenster->Text1(6)->text(), "Volksbank");
    EXPECT_EQ(fenster->Text1(10)->text(), "MARKDEF1100");
    const int laengen[] = {50, 11, 34};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(fenster->Text1(i)->maxLength(), laengen[i % 3]) << i;

    fenster->Text1(4)->setFocus();
    QTest::keyClicks(fenster->Text1(4), "bylademm");
    EXPECT_EQ(fenster->Text1(4)->text(), "BYLADEMM");
    fenster->Text1(3)->setText(" Bank 2 ");
    fenster->Text1(14)->setFocus();
    QTest::keyClick(fenster->Text1(14), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), fenster->SaveButton());
    EXPECT_TRUE(fenster->isVisible()); // Enter moves on, it does not save

    fenster->SaveButton()->click();
    EXPECT_EQ(fenster->result(), QDialog::Accepted);
    EXPECT_EQ(rows("SELECT Bank1, BIC1, IBAN1, Bank2, BIC2, Bank3, BIC4, IBAN5 FROM Bankname_Tabelle"),
              QStringList{"Sparkasse|COBADEFFXXX|<null>| Bank 2 |BYLADEMM|Volksbank|MARKDEF1100|<null>"});
}

TEST_F(BankLists, AFailedBankNamesSaveKeepsTheStoredRowAndTheWindowWithWhatWasTyped)
{
    execute("INSERT INTO Bankname_Tabelle (Bank1, IBAN1) VALUES ('Sparkasse', 'DE89370400440532013000')");
    failInserts("Bankname_Tabelle");
    auto fenster = shown<banking::BanknameInp>();
    fenster->Text1(0)->setText("Neue Bank");
    fenster->SaveButton()->click();

    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().front().startsWith("The following Error occurred:"));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Text1(0)->text(), "Neue Bank");
    EXPECT_EQ(rows("SELECT Bank1, IBAN1 FROM Bankname_Tabelle"),
              QStringList{"Sparkasse|DE89370400440532013000"});
}

TEST_F(BankLists, APayeeBankCodeAndAccountNumberBecomeBicAndIban)
{
    test::BankData banken;
    auto fenster = shown<banking::Stamm1Inp>();
    EXPECT_EQ(fenster->windowTitle(), "Empfänger- Stammdaten eingeben");
    fenster->AddDaten();
    fenster->sevText1(0)->setText("Müller GmbH");
    fenster->sevText1(1)->setText("37040044");
    leave(fenster->sevText1(1));
    EXPECT_EQ(fenster->sevText1(2)->text(), "Commerzbank Koeln");
    EXPECT_EQ(fenster->BankInfo_Label()->text(),
              "Institut: Commerzbank\r\nPlz Ort: 50447 Koeln\r\nBIC: COBADEFFXXX");
    EXPECT_EQ(fenster->bild(1), Bild::Korrekt);
    EXPECT_EQ(fenster->sevText1(1)->text(), "37040044"); // the code stays until the IBAN is computed

    fenster->sevText1(3)->setText("532013000");
    leave(fenster->sevText1(3));
    EXPECT_EQ(fenster->bild(0), Bild::Korrekt);
    EXPECT_EQ(fenster->sevText1(1)->text(), "COBADEFFXXX");
    EXPECT_EQ(fenster->sevText1(3)->text(), "DE89370400440532013000");
    EXPECT_EQ(fenster->IBAN_Label()->text(), "IBAN: DE89370400440532013000");

    fenster->SaveDaten();
    EXPECT_EQ(rows("SELECT * FROM Stamm1_Tabelle"),
              QStringList{"Müller GmbH|DE89370400440532013000|COBADEFFXXX|Commerzbank Koeln"});
    EXPECT_TRUE(fenster->adding()); // the next payee at once
    EXPECT_TRUE(meldungen().isEmpty());
}

struct CalculationCase {
    const char* bic;
    const char* account;
    Bild accountPicture;
    const char* message; // empty: none
};

TEST_F(BankLists, PayeeAccountChecksAndCalculationsThatGiveNoIban)
{
    test::BankData banken;
    const CalculationCase faelle[] = {
        {"50010517", "532013000", Bild::Korrekt,
         "Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\nund sollte vom "
         "Zahlungsempfänger/Zahlungspflichtigen geprüft werden!"},
        {"10000000", "1234", Bild::KeinVerfahren,
         "Es ist keine IBAN-Berechnung möglich, da diese Bankverbindung im Zahlungsverkehr keine Verwendung "
         "findet!"},
        {"COBADEFFXXX", "532013000", Bild::Korrekt, ""}, // a BIC: checked through its bank, not calculated
        {"3704004", "532013000", Bild::Leer, ""},        // seven digits: no bank, no calculation
        {"37040044", "0000000000", Bild::Falsch,         // no account number: the kit's error code
         "Die IBAN-Nr. konnte aufgrund eines Fehlers nicht berechnet werden.\r\nFehler-Code: 404"},
        {"", "532013000", Bild::Leer, ""},
    };
    auto fenster = shown<banking::Stamm1Inp>();
    fenster->AddDaten();
    for (const CalculationCase& fall : faelle) {
        SCOPED_TRACE(fall.bic);
        boxes.clearShown();
        fenster->sevText1(1)->setText(fall.bic);
        fenster->sevText1(3)->setText(fall.account);
        leave(fenster->sevText1(3));
        EXPECT_EQ(fenster->bild(0), fall.accountPicture);
        EXPECT_EQ(fenster->sevText1(1)->text(), fall.bic);
        EXPECT_EQ(fenster->sevText1(3)->text(), fall.account);
        const QString meldung = QString::fromUtf8(fall.message);
        EXPECT_EQ(meldungen(), meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    }
    fenster->sevText1(3)->setText("DE89370400440532013001");
    leave(fenster->sevText1(3));
    EXPECT_EQ(fenster->bild(0), Bild::Falsch);
}

TEST_F(BankLists, AnUnknownBankCodeIsSavedAsTypedAndAKnownOneAsItsBic)
{
    test::BankData banken;
    auto fenster = shown<banking::Stamm1Inp>();
    fenster->AddDaten();
    fenster->sevText1(0)->setText("Unbekannt");
    fenster->sevText1(1)->setText("12345678");
    leave(fenster->sevText1(1));
    EXPECT_EQ(fenster->BankInfo_Label()->text(), "Bankleitzahl/BIC nicht gefunden oder falsches Format");
    EXPECT_EQ(fenster->bild(1), Bild::Falsch);
    fenster->SaveDaten();
    fenster->sevText1(0)->setText("Bekannt");
    fenster->sevText1(1)->setText("37040044");
    fenster->sevText1(2)->setText("Meine Bank");
    fenster->SaveDaten();
    fenster->CancelDaten();
    EXPECT_EQ(
        rows("SELECT Empfaenger, BIC, Bank, IBAN FROM Stamm1_Tabelle ORDER BY Empfaenger"),
        (QStringList{"Bekannt|COBADEFFXXX|Commerzbank Koeln|<null>", "Unbekannt|12345678|<null>|<null>"}));
}

TEST_F(BankLists, AFailedListSaveKeepsTheRowInHandWithItsFields)
{
    failInserts("Stamm2_Tabelle");
    auto fenster = shown<banking::Stamm2Inp>();
    fenster->AddDaten();
    fenster->sevText1(0)->setText("Firma");
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst Konto-Nummer eingeben"});
    EXPECT_EQ(QApplication::focusWidget(), fenster->sevText1(1));
    fenster->sevText1(1)->setText("DE89370400440532013000");
    fenster->SaveDaten();
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_TRUE(meldungen().at(1).startsWith("The following Error occurred:"));
    EXPECT_TRUE(fenster->adding());
    EXPECT_TRUE(G().Neu_Modus);
    EXPECT_EQ(fenster->sevText1(0)->text(), "Firma");
    EXPECT_EQ(fenster->sevText1(1)->text(), "DE89370400440532013000");
    fenster->CancelDaten();
    EXPECT_FALSE(G().Neu_Modus);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stamm2_Tabelle").toInt(), 0);
}

TEST_F(BankLists, EachListHoldsTenRows)
{
    for (int i = 0; i < 9; ++i)
        execute("INSERT INTO Stamm3_Tabelle VALUES (?, ?)",
                {QStringLiteral("BIC%1").arg(i), QStringLiteral("Bank %1").arg(i)});
    auto fenster = shown<banking::Stamm3Inp>();
    fenster->AddDaten();
    fenster->sevText1(0)->setText("NEUBIC");
    fenster->sevText1(1)->setText("Zehnte");
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Keine weitere Eingabe mehr möglich"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stamm3_Tabelle").toInt(), 10);
    fenster->CancelDaten();
    boxes.clearShown();
    fenster->AddDaten();
    EXPECT_EQ(meldungen(), QStringList{"Keine weitere Eingabe mehr möglich"});
    EXPECT_FALSE(fenster->adding());
}

TEST_F(BankLists, TheBankListChecksEveryRowItShowsAndNeedsBothFields)
{
    test::BankData banken;
    execute("INSERT INTO Stamm3_Tabelle VALUES ('37040044', 'A Hausbank')");
    execute("INSERT INTO Stamm3_Tabelle VALUES ('XXXXDEFF', 'B Unbekannt')");
    auto fenster = shown<banking::Stamm3Inp>();
    EXPECT_EQ(fenster->windowTitle(), "Bankverbindungen eingeben");
    EXPECT_EQ(fenster->sevText1(0)->text(), "COBADEFFXXX");
    EXPECT_EQ(fenster->sevText1(1)->text(), "Commerzbank Koeln");
    EXPECT_EQ(fenster->bild(1), Bild::Korrekt);
    EXPECT_TRUE(fenster->BankInfo_Label()->text().startsWith("Institut: Commerzbank\r\n"));
    fenster->NextDaten();
    EXPECT_EQ(fenster->sevText1(0)->text(), "XXXXDEFF");
    EXPECT_EQ(fenster->sevText1(1)->text(), "B Unbekannt");
    EXPECT_EQ(fenster->bild(1), Bild::Falsch);
    // The table keeps its own texts until a row is edited and saved.
    EXPECT_EQ(rows("SELECT BIC FROM Stamm3_Tabelle ORDER BY Bank"), (QStringList{"37040044", "XXXXDEFF"}));

    fenster->AddDaten();
    EXPECT_EQ(fenster->bild(1), Bild::Leer);
    fenster->sevText1(0)->setFocus();
    QTest::keyClicks(fenster->sevText1(0), "cobadeffxxx");
    EXPECT_EQ(fenster->sevText1(0)->text(), "COBADEFFXXX");
    fenster->SaveDaten();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst Bankleitzahl und Bank eingeben"});
    EXPECT_EQ(QApplication::focusWidget(), fenster->sevText1(0)); // the focus stays
    EXPECT_EQ(fenster->sevText1(1)->maxLength(), 27);
}

TEST_F(BankLists, TheMenuItemsOpenTheirWindows)
{
    clearWindowRegistry();
    registerBankingWindows();
    const std::pair<const char*, const char*> fenster[] = {{"mnuWorkBank", "BanknameInp"},
                                                           {"mnuWorkEmpfaenger", "Stamm1Inp"},
                                                           {"mnuWorkVendrakgeber", "Stamm2Inp"},
                                                           {"mnuWorkBankverb", "Stamm3Inp"},
                                                           {"mnuVendrakDTA", "DTAAdrInp"}};
    for (const auto& [menue, name] : fenster) {
        QString geoeffnet;
        dialogs.next([&geoeffnet](QDialog& dialog) { geoeffnet = dialog.objectName(); });
        ASSERT_TRUE(openWindow(QString::fromLatin1(menue), nullptr));
        EXPECT_EQ(geoeffnet, QString::fromLatin1(name));
    }
    clearWindowRegistry();
}

} // namespace
} // namespace zv
