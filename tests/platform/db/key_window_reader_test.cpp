// The ordered keys read in windows along an index: each window gives its keys and the sort points
// of its first and last rows, also when the rows run out before the window is full.
#include "db_test_support.h"
#include "platform/db/recordset/key_window_reader.h"
#include "platform/db/database/table_columns.h"

#include <sqlite3.h>

namespace zv::db
{
namespace
{

using detail::KeyWindow;
using detail::KeyWindowReader;
using detail::ReadDirection;
using detail::SortPoint;

class KeyWindowReaderTest : public test::DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable({QStringLiteral("Leute"),
                        {{QStringLiteral("Name"), FieldType::Text, 20}},
                        {{QStringLiteral("Name_Index"), QStringLiteral("Name"), false}}});
        // Ids 1..5 hold the names in the order "Berg", "Adler", Null, "Dorn", "Clemens".
        for (const QVariant& name :
             {QVariant(QStringLiteral("Berg")), QVariant(QStringLiteral("Adler")), QVariant(),
              QVariant(QStringLiteral("Dorn")), QVariant(QStringLiteral("Clemens"))})
            db.execute(QStringLiteral("INSERT INTO Leute (Name) VALUES (?)"), {name});
    }
    KeyWindowReader reader()
    {
        const ColumnLookup columns = tableColumns(db, QStringLiteral("Leute"));
        return KeyWindowReader(db.handle(),
                               {QStringLiteral("\"Leute\""), {}, translateJetSortTerms("[Name]", columns)});
    }
    static QString name(const SortPoint& point)
    {
        if (point.values.size() != 1 || sqlite3_value_type(point.values.front().get()) == SQLITE_NULL)
            return QStringLiteral("<null>");
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_value_text(point.values.front().get())));
    }
};

TEST_F(KeyWindowReaderTest, WindowsGiveThePointsOfTheirFirstAndLastRows)
{
    // The order: Null (3), Adler (2), Berg (1), Clemens (5), Dorn (4).
    struct Fall {
        const char* window;
        ReadDirection direction;
        int limit;
        long offset;
        std::vector<std::int64_t> keys;
        bool reachedEnd;
        std::int64_t nearest;
        const char* nearestName;
        std::int64_t farthest;
        const char* farthestName;
    };
    const Fall faelle[] = {
        {"full, from the first row", ReadDirection::Forward, 2, 0, {3, 2}, false, 3, "<null>", 2, "Adler"},
        {"full, after two rows", ReadDirection::Forward, 2, 2, {1, 5}, false, 1, "Berg", 5, "Clemens"},
        {"running out forward", ReadDirection::Forward, 10, 2, {1, 5, 4}, true, 1, "Berg", 4, "Dorn"},
        {"running out backward",
         ReadDirection::Backward,
         10,
         1,
         {5, 1, 2, 3},
         true,
         5,
         "Clemens",
         3,
         "<null>"},
        {"one row left", ReadDirection::Backward, 10, 4, {3}, true, 3, "<null>", 3, "<null>"},
    };
    KeyWindowReader keys = reader();
    ASSERT_TRUE(keys.windowed());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.window);
        const KeyWindow window = keys.readFromEnd(fall.direction, fall.limit, fall.offset);
        EXPECT_EQ(window.keys, fall.keys);
        EXPECT_EQ(window.reachedEnd, fall.reachedEnd);
        EXPECT_EQ(window.nearest.rowid, fall.nearest);
        EXPECT_EQ(name(window.nearest), fall.nearestName);
        EXPECT_EQ(window.farthest.rowid, fall.farthest);
        EXPECT_EQ(name(window.farthest), fall.farthestName);
    }
}

TEST_F(KeyWindowReaderTest, AWindowAfterARowThatRunsOutEndsWithTheLastRow)
{
    KeyWindowReader keys = reader();
    // From Null (3) backward nothing is left; from Adler (2) forward three rows follow.
    const std::optional<SortPoint> adler = keys.pointOf(2);
    ASSERT_TRUE(adler);
    const KeyWindow forward = keys.readAfter(ReadDirection::Forward, *adler, 10);
    EXPECT_EQ(forward.keys, (std::vector<std::int64_t>{1, 5, 4}));
    EXPECT_TRUE(forward.reachedEnd);
    EXPECT_EQ(forward.farthest.rowid, 4);
    EXPECT_EQ(name(forward.farthest), "Dorn");
    // Backward from Clemens (5) the rows run into the Null names.
    const KeyWindow backward = keys.readAfter(ReadDirection::Backward, *keys.pointOf(5), 10);
    EXPECT_EQ(backward.keys, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(backward.reachedEnd);
    EXPECT_EQ(backward.nearest.rowid, 1);
    EXPECT_EQ(backward.farthest.rowid, 3);
    EXPECT_EQ(name(backward.farthest), "<null>");
}

} // namespace
} // namespace zv::db
