#include "kunden_fixture.h"
#include "support/bank_data.h"

#include "masterdata/kunden_regeln.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace zv::test
{
namespace
{

using namespace zv::kunden;

// What the customer half shows between customers and between firm databases.
class KundenAnzeige : public KundenTest
{
  protected:
    void SetUp() override
    {
        KundenTest::SetUp();
        kunde("1", "Adler");
        kunde("2", "Berger");
    }
    // As the main window does when it loads another firm database.
    void ladeNeu()
    {
        maske->schliesseKunden();
        ladeFirmendaten(*maske);
        maske->oeffneKunden();
    }
    // Types a bank code and an account number: the bank line and both check marks appear.
    void bankPruefen()
    {
        maske->EditDaten();
        tippe(BIC, "37040044");
        tippe(IBAN, "532013000");
        ASSERT_FALSE(maske->BankInfo_Label()->text().isEmpty());
        ASSERT_EQ(maske->Bild_BIC(), Pruefbild::Haken);
        ASSERT_EQ(maske->Bild_IBAN(), Pruefbild::Haken);
    }
    void expectNoBankLines()
    {
        EXPECT_EQ(maske->BankInfo_Label()->text(), "");
        EXPECT_EQ(maske->Bild_BIC(), Pruefbild::Keins);
        EXPECT_EQ(maske->Bild_IBAN(), Pruefbild::Keins);
    }
};

TEST_F(KundenAnzeige, TheBlockMarkIsLockedWhileBrowsing)
{
    oeffne();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after the start";
    maske->EditDaten();
    EXPECT_TRUE(maske->Check1()->isEnabled());
    maske->CancelDaten();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after a cancel";
    ladeNeu();
    EXPECT_FALSE(maske->Check1()->isEnabled()) << "after another database";
}

TEST_F(KundenAnzeige, BankLinesAndCheckMarksGoWithTheCustomer)
{
    BankData banken;
    struct Fall {
        const char* wechsel;
        std::function<void()> aktion;
    };
    const Fall faelle[] = {
        {"cancel", [this] { maske->CancelDaten(); }},
        {"next customer",
         [this] {
             maske->CancelDaten();
             maske->NextDaten();
         }},
        {"saved", [this] { maske->SaveDaten(); }},
        {"another database",
         [this] {
             maske->CancelDaten();
             ladeNeu();
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wechsel);
        oeffne();
        bankPruefen();
        fall.aktion();
        expectNoBankLines();
    }
}

// Counts the requests to lay a window out again.
class LayoutRequests : public QObject
{
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

TEST_F(KundenAnzeige, StepsBetweenCustomersLeaveTheWindowLayoutAlone)
{
    // Every text the window shows differs between the two customers, the date lines included.
    firmenDB().execute("UPDATE Kunden_Tabelle SET Erfassungsdatum = ?, Letzte_Aenderung = ?, Telefon = ?, "
                       "Bemerkung = ? WHERE Kundennummer = 1",
                       {QDateTime(QDate(2024, 1, 2), QTime(8, 5)),
                        QDateTime(QDate(2024, 3, 4), QTime(17, 45)), "0228 12345", "Ruft nur vormittags an"});
    oeffne();
    QApplication::processEvents(); // the layout of the first showing settles
    LayoutRequests anfragen;
    maske->installEventFilter(&anfragen);
    const struct {
        const char* schritt;
        void (KundenMaske::*befehl)();
        const char* name;
    } schritte[] = {{"next", &KundenMaske::NextDaten, "Berger"},
                    {"previous", &KundenMaske::PrevDaten, "Adler"},
                    {"last", &KundenMaske::LastDaten, "Berger"},
                    {"first", &KundenMaske::FirstDaten, "Adler"}};
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.schritt);
        (maske.get()->*schritt.befehl)();
        QApplication::processEvents();
        ASSERT_EQ(box(Name_Firma), schritt.name);
        EXPECT_EQ(anfragen.count, 0);
    }
    EXPECT_EQ(maske->Label3(0)->text(), "erfasst am 02.01.2024/08:05");
    EXPECT_EQ(maske->Label3(1)->text(), "geändert am 04.03.2024/17:45");
}

} // namespace
} // namespace zv::test
