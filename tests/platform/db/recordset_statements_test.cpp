// Record sets reuse the statements compiled for the record sets of their connection opened before.
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <sqlite3.h>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;

// Gives each test a table of 300 rows whose order by Name is the reverse of the order by Nummer:
// row 1 is "Kunde 999" and row 300 is "Kunde 700". A record set that ignored its sort order would
// thus show at its first row. The names all have three digits, so they sort as texts just as their
// numbers do.
class RecordsetStatementsTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        db.createTable(
            {QStringLiteral("Kunden"),
             {{QStringLiteral("Nummer"), FieldType::Long, 0}, {QStringLiteral("Name"), FieldType::Text, 20}},
             {{QStringLiteral("Name"), QStringLiteral("Name"), false}}});
        // One transaction for all the rows, so that SQLite commits once and not 300 times.
        Transaction transaction(db);
        for (int i = 1; i <= 300; ++i)
            db.execute(QStringLiteral("INSERT INTO Kunden VALUES (?, ?)"),
                       {i, QStringLiteral("Kunde %1").arg(1000 - i)});
        transaction.commit();
    }

    // How many statements SQLite compiles while `action` runs: its authorizer is asked only then,
    // once per statement for the statement's kind. (Setting an authorizer makes every statement
    // compile again, so it is set once.)
    int compiled(const std::function<void()>& action)
    {
        if (!authorizing_) {
            // Without captures the lambda converts to the plain function pointer SQLite takes, so
            // the counter comes in through the user data pointer. The inner `action` is SQLite's
            // code for what is being compiled and hides the function of the same name.
            const auto authorize = [](void* counter, int action, const char*, const char*, const char*,
                                      const char*) {
                // Other codes, such as the one for reading a column, can come many times for one
                // statement and would spoil the count.
                if (action == SQLITE_SELECT || action == SQLITE_PRAGMA)
                    ++*static_cast<int*>(counter);
                // Allows everything, so counting does not change what the statements do.
                return SQLITE_OK;
            };
            sqlite3_set_authorizer(db.handle(), authorize, &compiled_);
            authorizing_ = true;
        }
        // Reset after the authorizer is set and just before the action, so nothing compiled
        // earlier is counted.
        compiled_ = 0;
        action();
        return compiled_;
    }

  private:
    bool authorizing_ = false;
    int compiled_ = 0;

  protected:
    // What a grid does: opens sorted, shows the last rows and the first ones.
    static QStringList browse(Database& database)
    {
        auto rs = database.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name"));
        rs->readWholeRows();
        QStringList seen;
        rs->MoveLast();
        // Steps back from the last row, Nummer 1, over 2 and 3. The texts therefore begin with the
        // end of the sorted rows.
        for (int i = 0; i < 3; ++i, rs->MovePrevious())
            seen << rs->field(0).toString() + QLatin1Char(' ') + rs->field(1).toString();
        // AbsolutePosition counts from 0, so this reads the three rows at the positions 0, 1 and
        // 2.
        for (rs->MoveFirst(); rs->AbsolutePosition() < 3; rs->MoveNext())
            seen << rs->field(0).toString() + QLatin1Char(' ') + rs->field(1).toString();
        return seen;
    }
};

TEST_F(RecordsetStatementsTest, OpeningAgainCompilesNothing)
{
    // The first call sets the authorizer, so the statements have to compile under it. A count
    // above 0 also shows that the counter works; without that the zeros below would prove nothing.
    EXPECT_GT(compiled([&] { browse(db); }), 0);
    const QStringList first = browse(db);
    EXPECT_EQ(first, (QStringList{"1 Kunde 999", "2 Kunde 998", "3 Kunde 997", "300 Kunde 700",
                                  "299 Kunde 701", "298 Kunde 702"}));
    // The count is of no interest here. The opening leaves the statements of a table record set
    // with the connection for the last check, and the browse in between shows that they do not
    // displace those of the dynaset.
    compiled([&] { db.openTable(QStringLiteral("Kunden"))->MoveLast(); });
    QStringList again;
    EXPECT_EQ(compiled([&] { again = browse(db); }), 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(compiled([&] { db.openTable(QStringLiteral("Kunden"))->MoveLast(); }), 0);
}

// Both record sets read the same table through the same connection and are moved in turn. If they
// shared a running statement, a step of one would move or reset the other.
TEST_F(RecordsetStatementsTest, RecordSetsOpenTogetherReadEachTheirOwnRows)
{
    auto forward = db.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name"));
    auto backward = db.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name DESC"));
    forward->readWholeRows();
    backward->readWholeRows();
    // At i = 149 forward stands on Nummer 151 and backward on 150, so between them they have read
    // every row once.
    for (int i = 0; i < 150; ++i, forward->MoveNext(), backward->MoveNext()) {
        ASSERT_EQ(forward->field(0).toInt(), 300 - i);
        ASSERT_EQ(backward->field(0).toInt(), i + 1);
        ASSERT_EQ(backward->field(1).toString(), QStringLiteral("Kunde %1").arg(999 - i));
    }
}

TEST_F(RecordsetStatementsTest, OpeningAgainCountsAgainOnlyAfterAWrite)
{
    // The count of a sorted dynaset is kept by the connection while the file is unchanged.
    const auto opened = [&](long& rows) {
        // Keeps, of the statements SQLite ran, those that count rows; their number tells whether
        // the count was taken again or came from the connection.
        return test::statementsRun(db.handle(),
                                   [&] {
                                       rows = db.openDynaset(QStringLiteral("Kunden"), {},
                                                             QStringLiteral("Name"))
                                                  ->RecordCount();
                                   })
            .filter(QStringLiteral("count(*)"))
            .size();
    };
    long rows = 0;
    EXPECT_EQ(opened(rows), 1);
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(opened(rows), 0);
    EXPECT_EQ(rows, 300);

    // A write by another connection does not pass through db, so db has to notice it from the
    // file: 300 rows become 301.
    Database other = Database::open(db.path());
    other.execute(QStringLiteral("INSERT INTO Kunden VALUES (301, 'Fremd')"));
    EXPECT_EQ(opened(rows), 1);
    EXPECT_EQ(rows, 301);
    // A command of the connection itself makes the kept count stale too: 301 less the rows 1 and 2
    // is 299.
    db.execute(QStringLiteral("DELETE FROM Kunden WHERE Nummer <= 2"));
    EXPECT_EQ(opened(rows), 1);
    EXPECT_EQ(rows, 299);
    // The third way to write is through a record set. Its new row makes 300 again, and the next
    // opening must count it.
    auto rs = db.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name"));
    rs->AddNew();
    rs->setField(0, 302);
    rs->Update();
    EXPECT_EQ(opened(rows), 1);
    EXPECT_EQ(rows, 300);
    // Another filter is another count.
    EXPECT_EQ(db.openDynaset(QStringLiteral("Kunden"), QStringLiteral("Nummer > 290"), QStringLiteral("Name"))
                  ->RecordCount(),
              12);
    // The filtered count was kept apart and has not displaced the one of all rows.
    EXPECT_EQ(opened(rows), 0);
    EXPECT_EQ(rows, 300);
}

// The rows of a table counted once serve every record set over all of them, in any order, while the
// file is unchanged.
TEST_F(RecordsetStatementsTest, ATableCountedIsTheCountOfEveryRecordSetOverAllItsRows)
{
    // Runs a way of counting, hands its result out through `rows` and returns how many counting
    // statements it took.
    const auto counts = [&](const std::function<long()>& count, long& rows) {
        return test::statementsRun(db.handle(), [&] { rows = count(); })
            .filter(QStringLiteral("count(*)"))
            .size();
    };
    const auto tabelle = [&] { return db.rowCount(QStringLiteral("Kunden")); };
    const auto sortiert = [&](const char* sort) {
        // `sort` is captured by value because the returned function runs after sortiert has ended,
        // when a reference to its parameter would dangle.
        return [&, sort] {
            return db.openDynaset(QStringLiteral("Kunden"), {}, QString::fromLatin1(sort))->RecordCount();
        };
    };
    long rows = 0;
    EXPECT_EQ(counts(tabelle, rows), 1);
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(counts(tabelle, rows), 0);
    // The count came from rowCount, yet a sorted dynaset uses it: the order does not change how
    // many rows there are.
    EXPECT_EQ(counts(sortiert("Name"), rows), 0);
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(counts(sortiert("Nummer DESC"), rows), 0);
    EXPECT_EQ(rows, 300);

    Database other = Database::open(db.path());
    other.execute(QStringLiteral("INSERT INTO Kunden VALUES (301, 'Fremd')"));
    EXPECT_EQ(counts(tabelle, rows), 1);
    EXPECT_EQ(rows, 301);
    db.execute(QStringLiteral("DELETE FROM Kunden WHERE Nummer <= 2"));
    // Now the other way round: after the write the dynaset counts first, and rowCount below takes
    // over its result.
    EXPECT_EQ(counts(sortiert("Name"), rows), 1);
    EXPECT_EQ(rows, 299);
    EXPECT_EQ(counts(tabelle, rows), 0);
    EXPECT_EQ(rows, 299);
    // A filter is another count.
    EXPECT_EQ(db.openDynaset(QStringLiteral("Kunden"), QStringLiteral("Nummer > 290"), QStringLiteral("Name"))
                  ->RecordCount(),
              11);
    EXPECT_EQ(counts(tabelle, rows), 0);
    EXPECT_EQ(rows, 299);
}

TEST_F(RecordsetStatementsTest, OpeningAgainReadsTheIdsAgainOnlyAfterAWrite)
{
    // Without an index for the order the ids are read at once; the connection keeps them while the
    // file is unchanged.
    const auto opened = [&](QStringList& numbers) {
        // The text "SELECT rowid FROM" marks the statement that reads the ids of all rows in
        // order; the statements that read the fields of a row are not counted.
        return test::statementsRun(db.handle(),
                                   [&] {
                                       numbers.clear();
                                       auto rs = db.openDynaset(QStringLiteral("Kunden"),
                                                                QStringLiteral("Nummer > 297"),
                                                                QStringLiteral("Nummer DESC"));
                                       // No MoveFirst is needed, as a record set opens on its
                                       // first row.
                                       for (; !rs->AtEOF(); rs->MoveNext())
                                           numbers << rs->field(0).toString();
                                   })
            .filter(QStringLiteral("SELECT rowid FROM"))
            .size();
    };
    QStringList numbers;
    EXPECT_EQ(opened(numbers), 1);
    EXPECT_EQ(numbers, (QStringList{"300", "299", "298"}));
    EXPECT_EQ(opened(numbers), 0);
    EXPECT_EQ(numbers, (QStringList{"300", "299", "298"}));

    Database other = Database::open(db.path());
    // The foreign row fits the filter and sorts first, so ids kept from before would miss it at
    // once.
    other.execute(QStringLiteral("INSERT INTO Kunden VALUES (301, 'Fremd')"));
    EXPECT_EQ(opened(numbers), 1);
    EXPECT_EQ(numbers, (QStringList{"301", "300", "299", "298"}));
    db.execute(QStringLiteral("DELETE FROM Kunden WHERE Nummer = 299"));
    EXPECT_EQ(opened(numbers), 1);
    EXPECT_EQ(numbers, (QStringList{"301", "300", "298"}));
    EXPECT_EQ(opened(numbers), 0);
}

TEST_F(RecordsetStatementsTest, ASchemaChangeShowsInTheNextOpening)
{
    // Both kinds of record set are opened once, so that the connection holds statements compiled
    // for the two fields of the old schema.
    browse(db);
    db.openTable(QStringLiteral("Kunden"))->MoveLast();
    // Another connection to the file changes the table, then this connection does.
    Database other = Database::open(db.path());
    other.execute(QStringLiteral("ALTER TABLE Kunden ADD COLUMN Ort TEXT"));
    other.execute(QStringLiteral("UPDATE Kunden SET Ort = 'Bonn' WHERE Nummer = 300"));
    other.close();
    auto table = db.openTable(QStringLiteral("Kunden"));
    ASSERT_EQ(table->fieldCount(), 3);
    // Without an index the last row is Nummer 300, the one that got a value in the new field.
    table->MoveLast();
    EXPECT_EQ(table->field(2).toString(), QStringLiteral("Bonn"));
    table.reset();
    db.execute(QStringLiteral("ALTER TABLE Kunden ADD COLUMN Plz TEXT"));
    auto dynaset = db.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name"));
    EXPECT_EQ(dynaset->fieldCount(), 4);
    // Sorted by Name the same row comes first, since "Kunde 700" is the smallest name.
    EXPECT_EQ(dynaset->field(2).toString(), QStringLiteral("Bonn"));

    // A record set opened before a change and closed after it leaves nothing of the former schema.
    auto before = db.openTable(QStringLiteral("Kunden"));
    // `before` still holds statements for four fields while the table gets its fifth. Closing it
    // after `after` was opened must not hand those statements to the next opening.
    db.execute(QStringLiteral("ALTER TABLE Kunden ADD COLUMN Land TEXT"));
    auto after = db.openTable(QStringLiteral("Kunden"));
    before.reset();
    EXPECT_EQ(db.openTable(QStringLiteral("Kunden"))->fieldCount(), 5);
    EXPECT_EQ(after->fieldCount(), 5);
}

TEST_F(RecordsetStatementsTest, AnOpeningAgainAfterTheTableWasMadeAnewFollowsTheNewTable)
{
    // Opened once, the connection keeps what it worked out from the schema for the next opening;
    // another connection then drops the table and makes it anew with other fields and spelling.
    const auto numbers = [&] {
        QStringList seen;
        auto rs = db.openDynaset(QStringLiteral("Kunden"), QStringLiteral("[Nummer] > 298"),
                                 QStringLiteral("[Nummer] DESC"));
        for (; !rs->AtEOF(); rs->MoveNext())
            seen << rs->field(QStringLiteral("Nummer")).toString();
        return seen;
    };
    EXPECT_EQ(numbers(), (QStringList{"300", "299"}));
    // Asked in other letters than the table was created with, so that the answer kept for this
    // spelling is put to the test as well.
    EXPECT_TRUE(db.tableExists(QStringLiteral("kunden")));
    EXPECT_EQ(db.openTable(QStringLiteral("Kunden"))->fieldCount(), 2);
    Database other = Database::open(db.path());
    other.execute(QStringLiteral("DROP TABLE Kunden"));
    EXPECT_FALSE(db.tableExists(QStringLiteral("kunden")));
    // The dropped table has to give the same error as one that never existed, although statements
    // for it are still kept.
    expectDbError(err::TableNotFound, [&] { numbers(); });
    expectDbError(err::TableNotFound, [&] { db.openTable(QStringLiteral("Kunden")); });
    // The fields change places and Nummer becomes a text, so a kept field order or type would give
    // wrong values rather than an error.
    other.execute(QStringLiteral("CREATE TABLE KUNDEN (Ort TEXT, Nummer TEXT)"));
    other.execute(QStringLiteral("INSERT INTO KUNDEN VALUES ('Bonn', '5'), ('Köln', '40'), ('Ulm', '300')"));
    other.close();
    EXPECT_TRUE(db.tableExists(QStringLiteral("kunden")));
    // Compared and sorted as texts now.
    EXPECT_EQ(numbers(), (QStringList{"5", "40", "300"}));
    auto table = db.openTable(QStringLiteral("Kunden"));
    ASSERT_EQ(table->fieldCount(), 2);
    EXPECT_EQ(table->fieldName(0), QStringLiteral("Ort"));
    EXPECT_EQ(table->field(0).toString(), QStringLiteral("Bonn"));
}

// Closing a connection while a record set is still open must not pull its statements away from
// under it.
TEST_F(RecordsetStatementsTest, ARecordSetMayOutliveItsConnection)
{
    browse(db);
    Database second = Database::open(db.path());
    auto rs = second.openDynaset(QStringLiteral("Kunden"), {}, QStringLiteral("Name"));
    EXPECT_EQ(rs->field(0).toInt(), 300);
    second.close();
    rs.reset(); // its statements are finalized now, and the connection closes
    // The first connection is not touched by the end of the second: browse still gives its three
    // last and three first rows.
    EXPECT_EQ(browse(db).size(), 6);
}

} // namespace
} // namespace zv::db
