/*
 * Checks the month calendar: where the days stand in its grid of 42 labels, how they are coloured,
 * which holidays are listed and how far it can be paged. A test passes in the date that counts as
 * today, so no result depends on the day the tests run. The fixture fills the fixed lists before a
 * calendar is built, and the calendar writes back to them: paging to another year sets the length
 * of February in the shared month table. The tests page by method, button or key and then read the
 * labels and the list.
 */
#include "app/state/fixed_lists.h"
#include "app/dialogs/frmKalender.h"
#include "app/state/global_state.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Hellgruen(128, 255, 128);

class KalenderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        fuelleFesteListen(G());
        // The window takes its background from these three globals, which the first test reads
        // back as one colour.
        G().Farbe_Dialog_R = 224;
        G().Farbe_Dialog_G = 224;
        G().Farbe_Dialog_B = 224;
    }
    void TearDown() override { resetGlobalState(); }

    static void zeige(QWidget& fenster)
    {
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }
    // Pages the calendar to a month.
    static void blaettereZu(frmKalender& kalender, int monat, int jahr)
    {
        // Year and month are put on one scale so that the loops cross year ends: June 2024 is 2024
        // * 12 + 6 = 24294 and March 2018 is 24219, which makes 75 steps back. The target must lie
        // between January 1990 and December 2050. Paging stops at those ends, so a loop towards a
        // month beyond them would not finish.
        while (kalender.angezeigtesJahr() * 12 + kalender.angezeigterMonat() < jahr * 12 + monat) {
            kalender.Monat_Weiter();
        }
        while (kalender.angezeigtesJahr() * 12 + kalender.angezeigterMonat() > jahr * 12 + monat) {
            kalender.monatZurueck();
        }
    }
    static QStringList liste(const frmKalender& kalender)
    {
        QStringList eintraege;
        for (int i = 0; i < kalender.List1->count(); ++i) {
            eintraege << kalender.List1->item(i)->text();
        }
        return eintraege;
    }
    static QColor text(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
    static QColor hintergrund(const QLabel* label) { return label->palette().color(QPalette::Window); }
    // The grid position of a day of the shown month.
    static int position(const frmKalender& kalender, int tag)
    {
        // Blank labels before the first and after the last day match no number. A day the month
        // does not have gives -1, which must not be used as an index into Tage.
        for (int i = 0; i < 42; ++i) {
            if (kalender.Tage[i]->text() == QString::number(tag)) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(KalenderTest, OpensOnTodaysMonthWithTodayMarked)
{
    frmKalender kalender(nullptr, QDate(2024, 3, 15));
    zeige(kalender);

    EXPECT_EQ(kalender.windowTitle(), "Kalender");
    EXPECT_EQ(kalender.MonatLabel->text(), "März");
    EXPECT_EQ(kalender.JahrLabel->text(), "2024");
    EXPECT_EQ(kalender.palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_TRUE(kalender.WeiterButton->hasFocus());
    // 1 March 2024 is a Friday: position 4 of the first row.
    EXPECT_EQ(position(kalender, 1), 4);
    // The first stands at 4, so the 31st stands at 4 + 30 = 34 and the label after it has to be
    // blank.
    EXPECT_EQ(position(kalender, 31), 34);
    EXPECT_EQ(kalender.Tage[35]->text(), "");
    QLabel* heute = kalender.Tage[position(kalender, 15)];
    EXPECT_EQ(hintergrund(heute), Hellgruen);
    EXPECT_EQ(text(heute), Schwarz);
    EXPECT_EQ(hintergrund(kalender.Tage[position(kalender, 14)]), Weiss);
    EXPECT_EQ(text(kalender.Tage[position(kalender, 3)]), Rot); // a Sunday
    EXPECT_EQ(liste(kalender), QStringList({"29. Karfreitag", "31. Ostersonntag"}));
    EXPECT_EQ(text(kalender.Tage[position(kalender, 29)]), Rot);

    kalender.Monat_Weiter();
    EXPECT_EQ(liste(kalender), QStringList({"1. Ostermonntag"}));
    // The 15th is marked only in the month of today; the same day number in April keeps the white
    // background.
    EXPECT_EQ(hintergrund(kalender.Tage[position(kalender, 15)]), Weiss);
}

TEST_F(KalenderTest, TodayOnASundayIsRedWithoutTheGreenBackground)
{
    // This date is a Sunday. The red of the Sunday takes the place of the mark for today,
    // background included.
    frmKalender kalender(nullptr, QDate(2024, 3, 17));
    QLabel* heute = kalender.Tage[position(kalender, 17)];
    EXPECT_EQ(text(heute), Rot);
    EXPECT_EQ(hintergrund(heute), Weiss);
}

TEST_F(KalenderTest, HolidayListsOfChosenMonths)
{
    struct Fall {
        int monat, jahr;
        QStringList eintraege;
    };
    // The months are picked for the movable feasts. In 2018 Good Friday falls in March and Easter
    // in April, so the feasts of one Easter spread over two lists. In 2008 Ascension falls on 1
    // May, and both entries of that day must appear. For 2049 the plain Gauss formula gives 25
    // April, and only its exception rule leads to 18 April. February 2023 has no entry, so the
    // list must also be emptied when paging.
    const std::vector<Fall> faelle{
        {3, 2018, {"30. Karfreitag"}},
        {4, 2018, {"1. Ostersonntag", "2. Ostermonntag"}},
        {5,
         2008,
         {"1. Maifeiertag", "1. Himmelfahrt", "11. Pfingstsonntag", "12. Pfingstmontag", "22. Fronleichnam"}},
        {4, 2049, {"16. Karfreitag", "18. Ostersonntag", "19. Ostermonntag"}},
        {1, 1990, {"1. Neujahr"}},
        {10, 2050, {"3. Tag der Einheit"}},
        {12, 2023, {"24. Heiligabend", "25. 1. Weihnachtstag", "26. 2. Weihnachtstag", "31. Silvester"}},
        {2, 2023, {}}};
    frmKalender kalender(nullptr, QDate(2024, 6, 1));
    for (const Fall& fall : faelle) {
        blaettereZu(kalender, fall.monat, fall.jahr);
        EXPECT_EQ(liste(kalender), fall.eintraege) << fall.monat << "/" << fall.jahr;
    }
}

TEST_F(KalenderTest, ChristmasEveAndNewYearsEveStayBlackUnlessOnASunday)
{
    frmKalender kalender(nullptr, QDate(2024, 1, 10));
    // Both days appear in the holiday list, yet being listed does not make them red, unlike the
    // 25th. Only a Sunday does.
    blaettereZu(kalender, 12, 2024); // 24th a Tuesday, 31st a Tuesday
    EXPECT_EQ(text(kalender.Tage[position(kalender, 24)]), Schwarz);
    EXPECT_EQ(text(kalender.Tage[position(kalender, 31)]), Schwarz);
    EXPECT_EQ(text(kalender.Tage[position(kalender, 25)]), Rot);
    blaettereZu(kalender, 12, 2023); // 24th and 31st on Sundays
    EXPECT_EQ(text(kalender.Tage[position(kalender, 24)]), Rot);
    EXPECT_EQ(text(kalender.Tage[position(kalender, 31)]), Rot);
}

TEST_F(KalenderTest, GridPlacesTheFirstByItsWeekdayAndReachesTheSixthRow)
{
    // The last two numbers are grid positions of the first and the last day, not day numbers.
    struct Fall {
        int monat, jahr, erster, letzter;
    };
    // The last position is the first plus the days of the month minus 1: September 2024 starts at
    // 6 and ends at 6 + 30 - 1 = 35. Rows have seven places, so position 35 is the first of the
    // sixth row.
    const std::vector<Fall> faelle{
        {9, 2024, 6, 35},  // 30 days from a Sunday: sixth row
        {3, 2025, 5, 35},  // 31 days from a Saturday
        {12, 2024, 6, 36}, // 31 days from a Sunday
        {2, 2021, 0, 27},  // 28 days from a Monday: four full rows
        {2, 2024, 3, 31},  // leap year: 29 days
        {2, 2000, 1, 29},  // 29 days
        {2, 2050, 1, 28},  // 28 days
    };
    frmKalender kalender(nullptr, QDate(2024, 6, 1));
    for (const Fall& fall : faelle) {
        blaettereZu(kalender, fall.monat, fall.jahr);
        EXPECT_EQ(position(kalender, 1), fall.erster) << fall.monat << "/" << fall.jahr;
        // The length of the month comes from QDate here, which keeps the expectation independent
        // of the calendar's own month table.
        const QDate erster(fall.jahr, fall.monat, 1);
        EXPECT_EQ(position(kalender, erster.daysInMonth()), fall.letzter) << fall.monat << "/" << fall.jahr;
        // February has to follow the shown year even when another month is on display, because the
        // table is shared.
        EXPECT_EQ(G().Monatstage[2], QDate(fall.jahr, 2, 1).daysInMonth());
    }
}

TEST_F(KalenderTest, PagingStopsAtTheEndsAndFollowsKeysAndButtons)
{
    frmKalender kalender(nullptr, QDate(2050, 12, 5));
    zeige(kalender);
    // The calendar already stands at its last month, so the click changes nothing. It still passes
    // the focus from the button to the window, where the page keys are handled.
    QTest::mouseClick(kalender.WeiterButton, Qt::LeftButton);
    EXPECT_EQ(kalender.angezeigterMonat(), 12);
    EXPECT_EQ(kalender.angezeigtesJahr(), 2050);
    EXPECT_TRUE(kalender.hasFocus());

    QTest::mouseClick(kalender.ZurueckButton, Qt::LeftButton);
    EXPECT_EQ(kalender.angezeigterMonat(), 11);
    QTest::keyClick(&kalender, Qt::Key_PageDown);
    EXPECT_EQ(kalender.angezeigterMonat(), 12);
    // Tried in December 2050, where paging back is possible, so an unchanged month shows that the
    // key was ignored and not that an end was reached.
    QTest::keyClick(&kalender, Qt::Key_PageUp, Qt::ShiftModifier); // with a shift key: nothing
    EXPECT_EQ(kalender.angezeigterMonat(), 12);

    blaettereZu(kalender, 1, 1990);
    QTest::keyClick(&kalender, Qt::Key_PageUp);
    EXPECT_EQ(kalender.angezeigterMonat(), 1);
    EXPECT_EQ(kalender.angezeigtesJahr(), 1990);
    EXPECT_EQ(kalender.MonatLabel->text(), "Januar");
    // At the lower end both ways back, key and method, have to leave January 1990 standing instead
    // of moving to December 1989.
    QTest::keyClick(&kalender, Qt::Key_PageUp);
    kalender.monatZurueck();
    EXPECT_EQ(kalender.angezeigtesJahr(), 1990);

    QTest::mouseClick(kalender.EndButton, Qt::LeftButton);
    EXPECT_FALSE(kalender.isVisible());
}

} // namespace
} // namespace zv
