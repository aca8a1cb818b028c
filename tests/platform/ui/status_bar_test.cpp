#include "platform/ui/status_bar.h"

#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

TEST(StatusBar, FieldsStandInTheirOrderWithTheDateAndTheTimeAtTheRightEnd)
{
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    const std::vector<QLabel*> felder = buildStatusBar(
        fenster, *spalte,
        {.name = QStringLiteral("StatusBar1"),
         .fields = {{.name = "DSatzPanel", .widestText = QStringLiteral("Datensätze: 0000000")},
                    dateField(),
                    timeField(),
                    {.name = "InfoPanel", .stretch = 1}}});
    fenster.resize(600, 60);
    fenster.show();

    auto* leiste = fenster.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(spalte->itemAt(spalte->count() - 1)->widget(), leiste);
    EXPECT_FALSE(leiste->isSizeGripEnabled());
    ASSERT_EQ(felder.size(), 4U);
    EXPECT_EQ(felder[0]->objectName(), "DSatzPanel");
    EXPECT_EQ(felder[0]->minimumWidth(),
              fenster.fontMetrics().horizontalAdvance(QStringLiteral("Datensätze: 0000000")) + 8);
    EXPECT_EQ(felder[1]->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(felder[2]->text().size(), 5); // hours and minutes
    // The text fields first, the info field taking the room; the date and the time after them.
    EXPECT_LT(felder[0]->x(), felder[3]->x());
    EXPECT_LT(felder[3]->x(), felder[1]->x());
    EXPECT_LT(felder[1]->x(), felder[2]->x());
    EXPECT_GT(felder[3]->width(), felder[0]->width());
    EXPECT_EQ(leiste->findChildren<QTimer*>().size(), 0); // read once
}

TEST(StatusBar, TheClockIsReadAgainOnlyWhenAsked)
{
    for (const int sekunden : {0, 10}) {
        SCOPED_TRACE(sekunden);
        QWidget fenster;
        auto* spalte = new QVBoxLayout(&fenster);
        buildStatusBar(fenster, *spalte,
                       {.fields = {{.name = "InfoPanel"}, timeField()}, .refreshSeconds = sekunden});
        const QList<QTimer*> takte = fenster.findChildren<QTimer*>();
        ASSERT_EQ(takte.size(), sekunden > 0 ? 1 : 0);
        if (sekunden > 0) {
            EXPECT_EQ(takte.front()->interval(), sekunden * 1000);
            EXPECT_TRUE(takte.front()->isActive());
        }
    }
}

} // namespace
} // namespace zv::ui
