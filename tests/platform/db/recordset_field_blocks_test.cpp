// Reading a record set forward field by field: the blocks of rows read together carry the fields
// read so far (all of them once many are read), and every row shows its own values across the
// edges of the blocks, also when the fields read change on the way and rows are deleted, changed
// and added meanwhile.
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QStringList>
#include <vector>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;
using test::statementsRun;

constexpr int kFields = 12;
constexpr int kRows = 200; // more than three blocks of rows read together

QString fieldName(int field)
{
    return QStringLiteral("F%1").arg(field);
}

// The value stored in a field of the row numbered `row` (1...).
QString stored(int row, int field)
{
    return QStringLiteral("z%1s%2").arg(row).arg(field);
}

class RecordsetFieldBlocksTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        TableDef table{QStringLiteral("Breit"), {{QStringLiteral("Nummer"), FieldType::Long, 0}}, {}};
        for (int field = 0; field < kFields; ++field)
            table.fields.push_back({fieldName(field), FieldType::Text, 20});
        table.indexes.push_back({QStringLiteral("Nummer_Index"), QStringLiteral("Nummer"), true});
        db.createTable(table);
        QStringList marks(kFields + 1, QStringLiteral("?"));
        Transaction transaction(db);
        // Added against the order read, so the row ids of a block are not in sequence.
        for (int row = kRows; row >= 1; --row) {
            QVariantList values{row};
            for (int field = 0; field < kFields; ++field)
                values << stored(row, field);
            db.execute(QStringLiteral("INSERT INTO Breit VALUES (%1)").arg(marks.join(QLatin1Char(','))),
                       values);
        }
        transaction.commit();
    }
    std::unique_ptr<Recordset> openByNumber()
    {
        return db.openDynaset(QStringLiteral("Breit"), {}, QStringLiteral("Nummer"));
    }
    // Reads `fields` (numbers of the text fields) of every row forward and compares each value
    // with the stored one; the fields read from row `switchAt` on are `later`.
    void readForward(Recordset& rs, const std::vector<int>& fields, int switchAt = 0,
                     const std::vector<int>& later = {})
    {
        int rows = 0;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
            const int row = rs.field(0).toInt();
            ++rows;
            ASSERT_EQ(row, rows);
            for (const int field : switchAt > 0 && row >= switchAt ? later : fields)
                ASSERT_EQ(rs.field(field + 1).toString(), stored(row, field)) << "row " << row;
        }
        EXPECT_EQ(rows, kRows);
    }
};

TEST_F(RecordsetFieldBlocksTest, EveryRowShowsItsValuesWhateverFieldsAreRead)
{
    struct Case {
        const char* what;
        std::vector<int> fields;
        int switchAt;
        std::vector<int> later;
    };
    const Case cases[] = {
        {"one field", {4}, 0, {}},
        {"a few fields", {0, 3, 7, 11}, 0, {}},
        {"every field", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, {}},
        {"a field more inside a block", {2, 5}, 90, {2, 5, 9}},
        {"from a few to every field", {1}, 130, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"other fields at a block's edge", {6}, 65, {8, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = openByNumber();
        readForward(*rs, c.fields, c.switchAt, c.later);
    }
}

TEST_F(RecordsetFieldBlocksTest, BlocksCarryTheFewFieldsReadAndAllOnceManyAreRead)
{
    // Whether the blocks read after the first carry the last field, which is never read.
    const auto lastFieldInBlocks = [&](const std::vector<int>& fields) {
        auto rs = openByNumber();
        const QStringList run = statementsRun(db.handle(), [&] { readForward(*rs, fields); });
        int blocks = 0;
        int withLastField = 0;
        for (const QString& sql : run) {
            if (!sql.contains(QLatin1String("rowid IN")))
                continue;
            ++blocks;
            withLastField += sql.contains(fieldName(kFields - 1)) ? 1 : 0;
        }
        EXPECT_GE(blocks, 4);
        return withLastField;
    };
    EXPECT_EQ(lastFieldInBlocks({0, 3, 7}), 0);
    EXPECT_GT(lastFieldInBlocks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 2);
}

TEST_F(RecordsetFieldBlocksTest, RowsDeletedChangedAndAddedMeanwhileShowAsTheFileHoldsThem)
{
    auto rs = openByNumber();
    const std::vector<int> fields{1, 4};
    // Into the second block: the rows ahead are read already.
    for (int i = 1; i < 70; ++i)
        rs->MoveNext();
    ASSERT_EQ(rs->field(0).toInt(), 70);
    EXPECT_EQ(rs->field(2).toString(), stored(70, 1));
    db.execute(QStringLiteral("DELETE FROM Breit WHERE Nummer IN (71, 128, 129, 150)"));
    db.execute(QStringLiteral("UPDATE Breit SET F4 = 'neu' WHERE Nummer IN (72, 140)"));
    rs->AddNew();
    rs->setField(0, 500);
    rs->setField(2, QStringLiteral("dazu"));
    rs->Update();

    QStringList seen;
    for (rs->MoveNext(); !rs->AtEOF(); rs->MoveNext()) {
        try {
            QString line = rs->field(0).toString();
            for (const int field : fields)
                line += QLatin1Char(' ') + rs->field(field + 1).toString();
            seen << line;
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), err::RecordDeleted);
            seen << QStringLiteral("gelöscht");
        }
    }
    // Rows 71 and 128 were in the slice of ids read before: deleted; 129 and 150 are not read.
    QStringList expected;
    for (int row = 71; row <= kRows; ++row) {
        if (row == 71 || row == 128)
            expected << QStringLiteral("gelöscht");
        else if (row != 129 && row != 150)
            expected << QStringLiteral("%1 %2 %3")
                            .arg(row)
                            .arg(stored(row, 1),
                                 row == 72 || row == 140 ? QStringLiteral("neu") : stored(row, 4));
    }
    expected << QStringLiteral("500 dazu ");
    EXPECT_EQ(seen, expected);
    expectDbError(err::NoCurrentRecord, [&] { rs->MoveNext(); });
}

TEST_F(RecordsetFieldBlocksTest, FieldsReadTogetherAreTheFieldsReadOneByOne)
{
    // A few fields first (blocks of those), then all of them in another order, then a few again,
    // across the blocks' edges, with a row changed meanwhile and the row in hand being edited.
    const std::vector<std::vector<int>> reads = {{1, 3}, {12, 0, 5, 7, 2, 9, 11, 4, 6, 8, 10, 1, 3}, {3}};
    auto together = openByNumber();
    auto oneByOne = openByNumber();
    int row = 0;
    for (together->MoveFirst(), oneByOne->MoveFirst(); !together->AtEOF();
         together->MoveNext(), oneByOne->MoveNext()) {
        ++row;
        if (row == 100)
            db.execute(QStringLiteral("UPDATE Breit SET F4 = 'neu' WHERE Nummer = 130"));
        const std::vector<int>& positions = reads[std::size_t(row * 3 / (kRows + 1))];
        std::vector<QVariant> values(positions.size());
        together->fields(positions, values);
        for (std::size_t i = 0; i < positions.size(); ++i)
            ASSERT_EQ(values[i], oneByOne->field(positions[i])) << "row " << row << " field " << positions[i];
    }
    EXPECT_EQ(row, kRows);
    together->MoveFirst();
    together->Edit();
    together->setField(2, QStringLiteral("in Arbeit"));
    std::vector<QVariant> edited(2);
    together->fields(std::vector<int>{0, 2}, edited);
    EXPECT_EQ(edited, (std::vector<QVariant>{1, QStringLiteral("in Arbeit")}));
    std::vector<QVariant> none(1);
    expectDbError(err::ItemNotFound, [&] { together->fields(std::vector<int>{kFields + 1}, none); });
}

} // namespace
} // namespace zv::db
