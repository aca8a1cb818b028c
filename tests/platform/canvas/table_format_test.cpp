#include "platform/canvas/canvas_error.h"
#include "platform/canvas/table_format.h"

#include <gtest/gtest.h>

using namespace zv::canvas;

TEST(TableFormat, ReadsWidthsAlignmentAndWrap)
{
    struct Case {
        const char* format;
        std::vector<ColumnFormat> columns;
    };
    const Case cases[] = {
        {"+2800|+5300|+>1300|+>1300;",
         {{2800, Align::Left, true},
          {5300, Align::Left, true},
          {1300, Align::Right, true},
          {1300, Align::Right, true}}},
        {"<+2000|>1500;", {{2000, Align::Left, true}, {1500, Align::Right, false}}},
        {"+2800|2800|500|+>1500|+>1500|;",
         {{2800, Align::Left, true},
          {2800, Align::Left, false},
          {500, Align::Left, false},
          {1500, Align::Right, true},
          {1500, Align::Right, true}}},
        {"^1000", {{1000, Align::Center, false}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseTableFormat(QString::fromLatin1(c.format)), c.columns) << c.format;
    }
}

TEST(TableFormat, RejectsUnreadableColumns)
{
    for (const char* bad : {"+abc|100;", "100||200;", "-5;"}) {
        EXPECT_THROW(parseTableFormat(QString::fromLatin1(bad)), CanvasError) << bad;
    }
}

TEST(TableFormat, SplitsRowsAndCells)
{
    using Rows = QList<QStringList>;
    EXPECT_EQ(splitTableText(u"a|b|;c|d"), (Rows{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(splitTableText(u"Datum|Betrag;"), (Rows{{"Datum", "Betrag"}}));
    EXPECT_EQ(splitTableText(u" "), (Rows{{" "}}));
    EXPECT_EQ(splitTableText(u"x||z|"), (Rows{{"x", "", "z"}}));
    EXPECT_TRUE(splitTableText(u"").isEmpty());
}
