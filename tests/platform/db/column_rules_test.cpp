/*
 * Sends the same values into one small table by five ways of writing and checks that the column
 * rules hold whichever way is taken: a number that is out of range or unreadable is refused with a
 * fixed error, both ends of a range are accepted, and empty text ends as Null. SetUp makes the
 * table with one row, write sends one value down one path, and table turns the rows into text, so
 * that two snapshots show whether a refused write changed anything. Rows added by successful
 * writes stay for the later rounds of the same test.
 */
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;

// The ways a value reaches a row: the record set's AddNew and Edit, and SQL of the program with
// the value bound or written into the SQL text.
enum class WritePath { AddNew, Edit, BoundInsert, LiteralInsert, LiteralUpdate };

class ColumnRulesTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable({QStringLiteral("Werte"),
                        {{QStringLiteral("Kurz"), FieldType::Integer, 0},
                         {QStringLiteral("Lang"), FieldType::Long, 0},
                         {QStringLiteral("Zahl"), FieldType::Double, 0},
                         {QStringLiteral("Name"), FieldType::Text, 10},
                         {QStringLiteral("Notiz"), FieldType::Memo, 0}},
                        {}});
        // Edit and LiteralUpdate need a row to work on: an UPDATE of an empty table would touch
        // nothing and so refuse nothing.
        db.execute(QStringLiteral("INSERT INTO Werte VALUES (1, 1, 1, 'eins', 'alt')"));
    }

    static QString literal(const QVariant& value)
    {
        // Text is quoted but not escaped, so the test values must hold no apostrophe. A null
        // QString still has the type QString and becomes '', which is how empty text reaches the
        // two literal paths.
        if (value.typeId() == QMetaType::QString)
            return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
        return value.toString();
    }

    void write(WritePath path, const QString& field, const QVariant& value)
    {
        switch (path) {
        case WritePath::AddNew:
        case WritePath::Edit: {
            auto rs = db.openDynaset(QStringLiteral("Werte"));
            // Edit follows the opening without any move, so it changes the record the set stands
            // on at the start.
            path == WritePath::AddNew ? rs->AddNew() : rs->Edit();
            rs->setField(field, value);
            rs->Update();
            break;
        }
        case WritePath::BoundInsert:
            // A column name cannot be a parameter in SQL, so it goes into the text and only the
            // value is bound.
            db.execute(QStringLiteral("INSERT INTO Werte (%1) VALUES (?)").arg(field), {value});
            break;
        case WritePath::LiteralInsert:
            db.execute(QStringLiteral("INSERT INTO Werte (%1) VALUES (%2)").arg(field, literal(value)));
            break;
        case WritePath::LiteralUpdate:
            // Without a WHERE this changes all rows, also those that earlier paths added.
            db.execute(QStringLiteral("UPDATE Werte SET %1 = %2").arg(field, literal(value)));
            break;
        }
    }

    QString table() const
    {
        QStringList rows;
        for (const Row& row : db.query(QStringLiteral("SELECT * FROM Werte ORDER BY rowid"))) {
            QStringList cells;
            // Null gets a word of its own, since toString would make it look like empty text in
            // the snapshot.
            for (const QVariant& value : row.values)
                cells << (value.isNull() ? QStringLiteral("Null") : value.toString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
};

// The tests loop over this list, so a new WritePath is untested until it is added here.
// LiteralUpdate stands last, and EmptyTextIsStoredAsNullOnEveryPath gains from that: it leaves the
// column Null in all rows.
const WritePath kAllPaths[] = {WritePath::AddNew, WritePath::Edit, WritePath::BoundInsert,
                               WritePath::LiteralInsert, WritePath::LiteralUpdate};

struct RefusedValue {
    const char* field;
    QVariant value;
    int error;
};

TEST_F(ColumnRulesTest, NumberFieldsRefuseWhatTheyCannotHoldOnEveryPathAndWriteNothing)
{
    // 32768 and -32769 lie one step outside 16 bits. A text that reads as a number is judged by
    // its range, so "40000" overflows, while "12,5" with its comma is no number and fails the
    // conversion.
    const RefusedValue cases[] = {
        {"Kurz", 32768, err::NumericOverflow},
        {"Kurz", -32769, err::NumericOverflow},
        {"Kurz", 40000.0, err::NumericOverflow},
        {"Kurz", QStringLiteral("40000"), err::NumericOverflow},
        {"Kurz", QStringLiteral("abc"), err::TypeConversion},
        {"Kurz", QStringLiteral("12,5"), err::TypeConversion},
        {"Lang", qlonglong(2147483648LL), err::NumericOverflow},
        {"Lang", qlonglong(-2147483649LL), err::NumericOverflow},
        {"Lang", QStringLiteral("x1"), err::TypeConversion},
        {"Zahl", QStringLiteral("abc"), err::TypeConversion},
    };
    const QString before = table();
    for (const RefusedValue& c : cases) {
        for (WritePath path : kAllPaths) {
            SCOPED_TRACE(testing::Message()
                         << c.field << " = " << c.value.toString().toStdString() << " path " << int(path));
            expectDbError(c.error, [&] { write(path, QString::fromLatin1(c.field), c.value); });
            EXPECT_EQ(table(), before);
        }
    }
}

// The type rule of number columns costs no temporary index per row written (an IN list would).
TEST_F(ColumnRulesTest, CheckingANumberBuildsNoTemporaryIndex)
{
    int schritte = 0;
    for (const Row& row :
         db.query(QStringLiteral("EXPLAIN INSERT INTO Werte (Kurz, Lang, Zahl) VALUES (1, 2, 3)"))) {
        ++schritte;
        // EXPLAIN lists the steps of the statement without running it, and column 1 holds the name
        // of the step.
        EXPECT_NE(row.values.value(1).toString(), QStringLiteral("OpenEphemeral"));
    }
    // Without this the test would also pass if EXPLAIN gave no rows.
    EXPECT_GT(schritte, 0);
}

TEST_F(ColumnRulesTest, NumberFieldsTakeTheirWholeRange)
{
    const std::pair<const char*, QVariant> cases[] = {
        {"Kurz", 32767},
        {"Kurz", -32768},
        {"Kurz", QStringLiteral("123")},
        {"Lang", 2147483647},
        {"Lang", qlonglong(-2147483648LL)},
        {"Zahl", 1e300},
        {"Zahl", QStringLiteral("2.5")},
    };
    for (const auto& [field, value] : cases) {
        for (WritePath path : kAllPaths) {
            SCOPED_TRACE(testing::Message()
                         << field << " = " << value.toString().toStdString() << " path " << int(path));
            EXPECT_NO_THROW(write(path, QString::fromLatin1(field), value));
        }
    }
}

TEST_F(ColumnRulesTest, EmptyTextIsStoredAsNullOnEveryPath)
{
    for (const char* field : {"Name", "Notiz"}) {
        for (WritePath path : kAllPaths) {
            SCOPED_TRACE(testing::Message() << field << " path " << int(path));
            write(path, QString::fromLatin1(field), QString());
            // A comparison with '' is not true for Null, so a count of 0 means that no empty text
            // was stored.
            EXPECT_EQ(
                db.scalar(QStringLiteral("SELECT count(*) FROM Werte WHERE %1 = ''").arg(field)).toInt(), 0);
        }
    }
    // Here the empty text comes from a SELECT and from an UPDATE of two columns. Name is Null in
    // all rows by now, so the copies in Notiz are Null too, and the count below must equal the
    // number of rows.
    db.execute(QStringLiteral("INSERT INTO Werte (Name, Notiz) SELECT '', Name FROM Werte"));
    db.execute(QStringLiteral("UPDATE Werte SET Notiz = '', Kurz = 2 WHERE Kurz = 1"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Werte WHERE Name = '' OR Notiz = ''")).toInt(),
              0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Werte WHERE Notiz IS NULL")).toLongLong(),
              count(QStringLiteral("Werte")));
    // a text that is not empty stays as it was written
    db.execute(QStringLiteral("UPDATE Werte SET Name = ' '"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Werte WHERE Name = ' '")).toLongLong(),
              count(QStringLiteral("Werte")));
}

} // namespace
} // namespace zv::db
