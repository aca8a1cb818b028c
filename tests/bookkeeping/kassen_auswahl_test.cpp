/*
 * Checks the dates behind the fixed periods and the dialog in which period, place and account
 * kinds are chosen. The first test calls festerZeitraum() directly; most others send an answer
 * through frage(), which opens the dialog, lets the answer click in it and returns the result, or
 * nothing after a cancel. One test builds the dialog without showing it, to see which controls
 * each variant has. The dialog tests share the business year 2016 set in SetUp(), and bank names
 * have to be loaded into the settings before the dialog opens.
 */
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/store/kassen_zeitraum.h"
#include "support/firm_fixture.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::kasse
{
namespace
{

TEST(KassenZeitraumTest, FixedPeriodsOfTheBusinessYear)
{
    struct Fall {
        // 0 to 11 is the month wahl + 1, 12 to 15 a quarter and 16 the whole year. For example, 13
        // is the second quarter, 01.04. to 30.06.
        int wahl;
        int jahr;
        const char* von;
        const char* bis;
    };
    // February is tried in all kinds of years: 2016 is a leap year, 2017 is not, 1900 and 2100 are
    // not because they divide by 100 but not by 400, and 2000 is one because it divides by 400.
    const Fall faelle[] = {
        {1, 2016, "01.02.2016", "29.02.2016"},  {1, 2017, "01.02.2017", "28.02.2017"},
        {1, 2100, "01.02.2100", "28.02.2100"},  {1, 2000, "01.02.2000", "29.02.2000"},
        {1, 1900, "01.02.1900", "28.02.1900"},  {0, 2017, "01.01.2017", "31.01.2017"},
        {5, 2017, "01.06.2017", "30.06.2017"},  {10, 2017, "01.11.2017", "30.11.2017"},
        {11, 2017, "01.12.2017", "31.12.2017"}, {12, 2017, "01.01.2017", "31.03.2017"},
        {13, 2017, "01.04.2017", "30.06.2017"}, {14, 2017, "01.07.2017", "30.09.2017"},
        {15, 2017, "01.10.2017", "31.12.2017"}, {16, 2017, "01.01.2017", "31.12.2017"},
    };
    for (const Fall& fall : faelle) {
        const Zeitraumtexte zeitraum = festerZeitraum(fall.wahl, fall.jahr);
        EXPECT_EQ(zeitraum.von, QLatin1String(fall.von)) << fall.wahl << " " << fall.jahr;
        EXPECT_EQ(zeitraum.bis, QLatin1String(fall.bis)) << fall.wahl << " " << fall.jahr;
    }
}

class KassenAuswahlTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        // A leap year, so that February has to end on the 29th in the results below.
        G().Kassenjahr = 2016;
    }

    // Shows the dialog of `anfrage`, hands it to `antwort` and returns what the opener gets.
    std::optional<Auswahlergebnis> frage(Auswahldialog dialog, std::function<void(KassenAuswahl&)> antwort,
                                         bool mitPrivatkontenFeld = false)
    {
        // Queued first, because waehleZeitraum() returns only when the dialog has closed; an
        // answer therefore has to end with a click that closes it. As the answer runs within this
        // call, it may capture the locals of its test by reference.
        dialogs.next([antwort](QDialog& d) { antwort(dynamic_cast<KassenAuswahl&>(d)); });
        return waehleZeitraum(auswahlanfrage(dialog, mitPrivatkontenFeld));
    }

    // Clicks a button where its box or circle is (an option takes clicks on its circle and caption).
    static void klicke(QAbstractButton* knopf)
    {
        // Eight pixels from the left edge at half height hits the circle or box. The centre of a
        // wide option could lie to the right of its caption, where a click has no effect.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }
};

TEST_F(KassenAuswahlTest, OkAtOnceHandsBackEachMembersPreselection)
{
    struct Fall {
        Auswahldialog dialog;
        const char* von;
        const char* bis;
        // Place 7 is preselected in the variants that offer eight places. DatumAusw3 offers seven
        // and starts with 5, "Kasse".
        int kasseBank;
        bool ea, anlage, privat;
    };
    // DatumAusw5 and DatumAusw6 have no period options, so their dates come back empty. AuswForm1
    // is left out because its OK needs a place to be chosen first.
    const Fall faelle[] = {
        {Auswahldialog::DatumAusw2, "01.01.2016", "31.12.2016", 7, false, false, false},
        {Auswahldialog::DatumAusw3, "01.01.2016", "31.12.2016", 5, true, false, false},
        {Auswahldialog::DatumAusw4, "01.01.2016", "31.12.2016", 7, false, false, false},
        {Auswahldialog::DatumAusw5, "", "", 7, true, false, false},
        {Auswahldialog::DatumAusw6, "", "", 7, false, false, false},
    };
    for (const Fall& fall : faelle) {
        const auto ergebnis = frage(fall.dialog, [](KassenAuswahl& d) { klicke(d.EndButton); });
        // ASSERT, since the lines below dereference the result.
        ASSERT_TRUE(ergebnis.has_value()) << static_cast<int>(fall.dialog);
        EXPECT_EQ(ergebnis->datumVon, QLatin1String(fall.von));
        EXPECT_EQ(ergebnis->datumBis, QLatin1String(fall.bis));
        EXPECT_EQ(ergebnis->kasseBank, fall.kasseBank);
        EXPECT_EQ(ergebnis->mitEAKonten, fall.ea);
        EXPECT_EQ(ergebnis->mitAnlagekonten, fall.anlage);
        EXPECT_EQ(ergebnis->mitPrivatkonten, fall.privat);
    }
    EXPECT_EQ(dialogs.shown(), QStringList(5, QStringLiteral("Bitte auswählen...")));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(KassenAuswahlTest, ChosenPeriodAndPlaceAreHandedBack)
{
    const auto ergebnis = frage(Auswahldialog::DatumAusw4, [](KassenAuswahl& d) {
        klicke(d.Option1[1]);
        klicke(d.Option2[kSonstiges]);
        klicke(d.EndButton);
    });
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(ergebnis->datumVon, "01.02.2016");
    EXPECT_EQ(ergebnis->datumBis, "29.02.2016");
    EXPECT_EQ(ergebnis->kasseBank, 6);
}

TEST_F(KassenAuswahlTest, MembersOfferOnlyTheirOwnControls)
{
    struct Fall {
        Auswahldialog dialog;
        // 17 are the fixed periods 0 to 16; the eighteenth of DatumAusw2 is the free interval,
        // which also brings the date boxes.
        int zeitraeume; // period options
        int kassen;     // place options
        bool kontoarten;
        bool intervall;
    };
    const Fall faelle[] = {
        {Auswahldialog::DatumAusw2, 18, 8, false, true},  {Auswahldialog::DatumAusw3, 17, 7, true, false},
        {Auswahldialog::DatumAusw4, 17, 8, false, false}, {Auswahldialog::DatumAusw5, 0, 8, true, false},
        {Auswahldialog::DatumAusw6, 0, 8, false, false},  {Auswahldialog::AuswForm1, 0, 7, false, false},
    };
    for (const Fall& fall : faelle) {
        KassenAuswahl dialog(auswahlanfrage(fall.dialog));
        const auto zaehle = [](const auto& knoepfe) {
            // Controls that a variant does not offer are null in the arrays, so counting the
            // pointers that are set gives the number offered. Code that goes through these arrays
            // has to expect null.
            return static_cast<int>(std::count_if(knoepfe.begin(), knoepfe.end(), [](auto* k) { return k; }));
        };
        EXPECT_EQ(zaehle(dialog.Option1), fall.zeitraeume) << static_cast<int>(fall.dialog);
        EXPECT_EQ(zaehle(dialog.Option2), fall.kassen) << static_cast<int>(fall.dialog);
        // Index 1 is tested because box 0 does not tell the variants apart: DatumAusw2 uses it for
        // the private accounts.
        EXPECT_EQ(dialog.Check1[1] != nullptr, fall.kontoarten);
        EXPECT_EQ(dialog.Text1[0] != nullptr, fall.intervall);
    }
}

TEST_F(KassenAuswahlTest, FreeIntervalIsTypedNormalisedAndCheckedOnOk)
{
    // Typing selects "Zeitintervall"; leaving a box normalises it or empties it; OK with one date
    // missing asks for it and stays open.
    QStringList schritte;
    const auto ergebnis = frage(Auswahldialog::DatumAusw2, [&](KassenAuswahl& d) {
        // Commas are accepted as separators, and day and month are filled up to two digits:
        // "1,2,2015" becomes 01.02.2015.
        test::typeAndLeave(d.Text1[0], QStringLiteral("1,2,2015"));
        EXPECT_TRUE(d.Option1[kZeitintervall]->isChecked());
        schritte << d.Text1[0]->text();
        test::typeAndLeave(d.Text1[1], QStringLiteral("abc"));
        schritte << d.Text1[1]->text();
        klicke(d.EndButton);
        EXPECT_TRUE(d.isVisible());
        // The focus goes to the box that lacks its date, here the second one, which was emptied on
        // leaving it.
        EXPECT_TRUE(d.Text1[1]->hasFocus());
        // The interval may run across years and outside the business year 2016.
        test::typeAndLeave(d.Text1[1], QStringLiteral("3.1.2017"));
        klicke(d.EndButton);
    });
    EXPECT_EQ(schritte, QStringList({"01.02.2015", ""}));
    // Exactly one message: the second OK found both dates.
    ASSERT_EQ(meldungen(), QStringList{"Zuerst ein Datum eingeben"});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::None);
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(ergebnis->datumVon, "01.02.2015");
    EXPECT_EQ(ergebnis->datumBis, "03.01.2017");
    EXPECT_EQ(ergebnis->kasseBank, 7);
}

TEST_F(KassenAuswahlTest, TypedDatesAreIgnoredWhenAFixedPeriodIsChosenAfterwards)
{
    const auto ergebnis = frage(Auswahldialog::DatumAusw2, [](KassenAuswahl& d) {
        test::typeAndLeave(d.Text1[0], QStringLiteral("1.2.2015"));
        // The option chosen last decides, not the text still typed in a box: period 0 gives
        // January of 2016.
        klicke(d.Option1[0]);
        klicke(d.EndButton);
    });
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(ergebnis->datumVon, "01.01.2016");
    EXPECT_EQ(ergebnis->datumBis, "31.01.2016");
}

TEST_F(KassenAuswahlTest, PrivateAccountsBoxOnlyWhenAskedFor)
{
    for (const bool gefragt : {false, true}) {
        // Starts with the opposite of what is expected, so the check below fails if the answer
        // never ran.
        bool sichtbar = !gefragt;
        const auto ergebnis = frage(
            Auswahldialog::DatumAusw2,
            [&](KassenAuswahl& d) {
                sichtbar = d.Check1[0]->isVisible();
                // A hidden box cannot be clicked; without the click the result has to stay false,
                // which equals gefragt in that round.
                if (sichtbar)
                    klicke(d.Check1[0]);
                klicke(d.EndButton);
            },
            gefragt);
        EXPECT_EQ(sichtbar, gefragt);
        ASSERT_TRUE(ergebnis.has_value());
        EXPECT_EQ(ergebnis->mitPrivatkonten, gefragt);
    }
}

TEST_F(KassenAuswahlTest, AccountKindsNeedAtLeastOneTicked)
{
    for (const Auswahldialog dialog : {Auswahldialog::DatumAusw3, Auswahldialog::DatumAusw5}) {
        // The messages are compared in each round, so those of the round before have to go.
        boxes.clearShown();
        const auto ergebnis = frage(dialog, [](KassenAuswahl& d) {
            // Box 0 is ticked from the start in both variants and stands for mitEAKonten here;
            // this click unticks it and leaves no kind chosen, so OK is refused.
            klicke(d.Check1[0]);
            klicke(d.EndButton);
            EXPECT_TRUE(d.isVisible());
            // Box 2 stands for the private accounts. One kind is enough, and the result shows that
            // the first stays off.
            klicke(d.Check1[2]);
            klicke(d.EndButton);
        });
        EXPECT_EQ(meldungen(), QStringList{"Zumindest eine Konto-Art muß ausgewählt sein"});
        EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Information);
        ASSERT_TRUE(ergebnis.has_value());
        EXPECT_FALSE(ergebnis->mitEAKonten);
        EXPECT_FALSE(ergebnis->mitAnlagekonten);
        EXPECT_TRUE(ergebnis->mitPrivatkonten);
    }
}

TEST_F(KassenAuswahlTest, PlaceDialogClosesWithOkOnlyWithAPlaceChosen)
{
    // Place 0 needs a name, since a bank without one cannot be selected. Writing the row is not
    // enough: the dialog takes the names from the settings loaded on the next line.
    execute(QStringLiteral("INSERT INTO Bankname_Tabelle (Bank1) VALUES ('Sparkasse Nord')"));
    ladeFirmeneinstellungen(firmenDB(), {Firmenteil::Banken});
    struct Fall {
        int option;
        int kasseBank;
    };
    // Place 0 is a valid choice and must not be taken for "nothing chosen".
    for (const Fall fall : {Fall{kKasse, 5}, Fall{kSonstiges, 6}, Fall{0, 0}}) {
        boxes.clearShown();
        const auto ergebnis = frage(Auswahldialog::AuswForm1, [&](KassenAuswahl& d) {
            // Nothing is preselected in this variant, so the first OK gives the message and leaves
            // the dialog open.
            klicke(d.EndButton);
            EXPECT_TRUE(d.isVisible());
            klicke(d.Option2[fall.option]);
            klicke(d.EndButton);
        });
        EXPECT_EQ(meldungen(), QStringList{"Zuerst eine Kasse/Bank auswählen"});
        ASSERT_TRUE(ergebnis.has_value());
        EXPECT_EQ(ergebnis->kasseBank, fall.kasseBank);
        EXPECT_EQ(ergebnis->datumVon, "");
    }
}

TEST_F(KassenAuswahlTest, CancelAndTheWindowFrameHandBackNothing)
{
    for (const Auswahldialog dialog : {Auswahldialog::DatumAusw2, Auswahldialog::AuswForm1}) {
        EXPECT_FALSE(frage(dialog, [](KassenAuswahl& d) { klicke(d.CancelButton); }).has_value());
        EXPECT_FALSE(frage(dialog, [](KassenAuswahl& d) {
                         // Even with a place chosen, closing the window counts as a cancel and not
                         // as OK.
                         klicke(d.Option2[kKasse]);
                         d.close();
                     }).has_value());
    }
}

TEST_F(KassenAuswahlTest, BanksAreTheFirmsBankConnections)
{
    // Bank 3 has no name; the names come from the firm's loaded banks.
    execute(QStringLiteral("INSERT INTO Bankname_Tabelle (Bank1, Bank2, Bank3, Bank4, Bank5) "
                           "VALUES ('Volksbank', 'Postbank', NULL, 'Deutsche Bank', 'Sparkasse')"));
    ladeFirmeneinstellungen(firmenDB(), {Firmenteil::Banken});
    QStringList texte;
    QList<bool> waehlbar;
    const auto ergebnis = frage(Auswahldialog::DatumAusw6, [&](KassenAuswahl& d) {
        // Options 0 to 4 are the banks, one below the number in the column name: Bank1 is option
        // 0.
        for (int k = 0; k < 5; ++k) {
            texte << d.Option2[k]->text();
            waehlbar << d.Option2[k]->isEnabled();
        }
        klicke(d.Option2[4]);
        klicke(d.EndButton);
    });
    EXPECT_EQ(texte, QStringList({"Volksbank", "Postbank", "", "Deutsche Bank", "Sparkasse"}));
    // The bank without a name keeps its option but is disabled, so the banks after it do not move
    // up.
    EXPECT_EQ(waehlbar, QList<bool>({true, true, false, true, true}));
    ASSERT_TRUE(ergebnis.has_value());
    // The result is the option's index, 4 for Bank5, not its rank among the four named banks,
    // which would be 3.
    EXPECT_EQ(ergebnis->kasseBank, 4);
}

} // namespace
} // namespace zv::kasse
