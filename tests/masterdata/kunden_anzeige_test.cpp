/*
 * Steps the customer window through browsing, editing, saving and a change of database, and checks
 * that nothing of the previous customer stays on show. The fixture supplies two customers, Adler
 * and Berger, and oeffne has to run before a test uses the window. Some tests read the widgets'
 * state, while others watch events and painting, because a box can hold the right text and still
 * show the old one. The painting test replaces the two customers with three of its own.
 */
#include "kunden_fixture.h"
#include "support/bank_data.h"
#include "support/drawn_texts.h"

#include "masterdata/kinds/kunden_regeln.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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
        // The customer half is closed before the data is replaced and opened again afterwards, so
        // it never works on a half-loaded database.
        maske->schliesseKunden();
        ladeFirmendaten(*maske);
        maske->oeffneKunden();
    }
    // Types a bank code and an account number: the bank line and both check marks appear.
    void bankPruefen()
    {
        // The boxes are typed into only after editing has begun. The bank code comes before the
        // account number, because an account number can only be checked against a bank. The
        // assertions make sure there is something on show that can disappear; otherwise
        // expectNoBankLines would prove nothing.
        maske->EditDaten();
        tippe(BIC, "37040044");
        tippe(IBAN, "532013000");
        ASSERT_FALSE(maske->bankanzeige().info()->text().isEmpty());
        ASSERT_EQ(maske->bankanzeige().bicPruefung(), Pruefbild::Haken);
        ASSERT_EQ(maske->bankanzeige().ibanPruefung(), Pruefbild::Haken);
    }
    void expectNoBankLines()
    {
        EXPECT_EQ(maske->bankanzeige().info()->text(), "");
        EXPECT_EQ(maske->bankanzeige().bicPruefung(), Pruefbild::Keins);
        EXPECT_EQ(maske->bankanzeige().ibanPruefung(), Pruefbild::Keins);
    }
};

TEST_F(KundenAnzeige, TheBlockMarkIsLockedWhileBrowsing)
{
    oeffne();
    EXPECT_FALSE(Check1()->isEnabled()) << "after the start";
    // The mark opens only for editing, and each way back to browsing has to lock it again.
    maske->EditDaten();
    EXPECT_TRUE(Check1()->isEnabled());
    maske->CancelDaten();
    EXPECT_FALSE(Check1()->isEnabled()) << "after a cancel";
    ladeNeu();
    EXPECT_FALSE(Check1()->isEnabled()) << "after another database";
}

TEST_F(KundenAnzeige, BankLinesAndCheckMarksGoWithTheCustomer)
{
    // The bank data must exist for the whole loop, since each case looks the bank up afresh.
    BankData banken;
    struct Fall {
        const char* wechsel;
        std::function<void()> aktion;
    };
    // Each case is one way to leave the customer being edited. Moving on and changing the database
    // cancel the edit first, so they also cover what follows a cancel.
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
        // Opening the window again gives each case the same start, whatever the one before did to
        // it.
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
        // The request is only counted and still reaches the window.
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
    // Pending requests are handled before the filter is installed, otherwise the first showing
    // would count as a step.
    QApplication::processEvents(); // the layout of the first showing settles
    LayoutRequests anfragen;
    // The filter sits on the window alone, so requests sent to its child widgets are not counted.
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
        // This shows that the step really changed the customer; a step that did nothing would also
        // cause no layout.
        ASSERT_EQ(box(Name_Firma), schritt.name);
        // The count is not reset between steps, so one request makes this check fail for the later
        // steps too.
        EXPECT_EQ(anfragen.count, 0);
    }
    // The last step went back to the first customer, whose dates were set above.
    EXPECT_EQ(maske->Label3(0)->text(), "erfasst am 02.01.2024/08:05");
    EXPECT_EQ(maske->Label3(1)->text(), "geändert am 04.03.2024/17:45");
}

TEST_F(KundenAnzeige, EveryBoxShowsTheCustomerInHandWhileBrowsing)
{
    // Numbers, postal codes, phone numbers and discounts of the same length from customer to
    // customer: every box must be drawn with the customer in hand, not the one before.
    firmenDB().execute("DELETE FROM Kunden_Tabelle");
    const struct {
        const char* nummer;
        const char* name;
        const char* plz;
        const char* ort;
        const char* telefon;
        const char* rabatt;
    } kunden[] = {{"500000", "Müller", "58507", "Lüdenscheid", "02351 1111", "2"},
                  {"500001", "Öko-Bäckerei", "80331", "München", "089 222222", "3"},
                  {"500002", "Schmidt", "10115", "Berlin", "030 333333", "4"}};
    for (const auto& k : kunden) {
        kunde(k.nummer, k.name, {}, k.ort);
        firmenDB().execute(
            "UPDATE Kunden_Tabelle SET Plz = ?, R_Plz = ?, Telefon = ?, Rabatt1 = ?, Land = 'D' "
            "WHERE Kundennummer = ?",
            {k.plz, k.plz, k.telefon, k.rabatt, k.nummer});
    }
    oeffne();
    // Widgets are painted only once the window is exposed, so without this wait there would be no
    // drawn text to compare.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(maske.get()));
    // It records what each box paints, which can lag behind the text the box holds if a repaint is
    // missed.
    DrawnTexts drawn;
    for (int i = 0; i < Anzahl_Boxen; ++i)
        drawn.watch(maske->Text1(i));
    maske->update(); // every box drawn once with the first customer
    QApplication::processEvents();

    // The path goes one step past the last customer and back. The first step back from there must
    // land on the last customer, index 2, and not on the one before it.
    const struct {
        const char* schritt;
        void (KundenMaske::*befehl)();
        int kunde; // -1: none, past the end
    } schritte[] = {{"start", &KundenMaske::FirstDaten, 0}, {"next", &KundenMaske::NextDaten, 1},
                    {"next", &KundenMaske::NextDaten, 2},   {"past the end", &KundenMaske::NextDaten, -1},
                    {"back", &KundenMaske::PrevDaten, 2},   {"back", &KundenMaske::PrevDaten, 1},
                    {"first", &KundenMaske::FirstDaten, 0}, {"last", &KundenMaske::LastDaten, 2}};
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.schritt);
        (maske.get()->*schritt.befehl)();
        QApplication::processEvents();
        if (schritt.kunde < 0) {
            EXPECT_EQ(box(Name_Firma), "");
            // The blank must be painted too, or the last customer's number would stay visible past
            // the end.
            EXPECT_EQ(drawn.drawnText(maske->Text1(Kundennummer)), "");
        } else {
            const auto& k = kunden[schritt.kunde];
            ASSERT_EQ(box(Name_Firma), QString::fromUtf8(k.name));
            EXPECT_EQ(drawn.drawnText(maske->Text1(Kundennummer)), k.nummer);
            EXPECT_EQ(drawn.drawnText(maske->Text1(Plz)), k.plz);
            EXPECT_EQ(drawn.drawnText(maske->Text1(R_Plz)), k.plz);
            EXPECT_EQ(drawn.drawnText(maske->Text1(Telefon)), k.telefon);
            EXPECT_EQ(drawn.drawnText(maske->Text1(Rabatt1)), k.rabatt);
        }
        for (int i = 0; i < Anzahl_Boxen; ++i) {
            // The checks above name a few boxes with known values; this one compares painted and
            // held text for the whole form, so a box that missed its repaint is reported by its
            // index.
            EXPECT_EQ(drawn.drawnText(maske->Text1(i)), DrawnTexts::textOf(maske->Text1(i))) << "box " << i;
        }
    }
}

} // namespace
} // namespace zv::test
