// How a record set reads its rows: in blocks when browsing, again after writes, from other
// connections, and the temporary copies of query results.
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QSet>
#include <QStringList>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;
using test::statementsRun;

class RecordsetReadingTest : public DatabaseFixture
{
  protected:
    static constexpr int kRows = 150; // more than two blocks of rows read together
    void SetUp() override
    {
        db.createTable(
            {QStringLiteral("Artikel_Tabelle"),
             {{QStringLiteral("Nummer"), FieldType::Long, 0}, {QStringLiteral("Name"), FieldType::Text, 20}},
             {}});
        Transaction transaction(db);
        for (int i = 1; i <= kRows; ++i)
            db.execute(QStringLiteral("INSERT INTO Artikel_Tabelle VALUES (?, ?)"),
                       {i, QStringLiteral("Artikel %1").arg(kRows + 1 - i, 3, 10, QLatin1Char('0'))});
        transaction.commit();
    }
    static int number(const Recordset& rs) { return rs.field(0).toInt(); }
};

TEST_F(RecordsetReadingTest, BrowsingEitherWayAcrossBlocksReadsEveryRowInOrder)
{
    auto rs = db.openDynaset(QStringLiteral("Artikel_Tabelle"), {}, QStringLiteral("Name"));
    QList<int> forward;
    for (; !rs->AtEOF(); rs->MoveNext())
        forward << number(*rs);
    QList<int> backward;
    for (rs->MoveLast(); !rs->AtBOF(); rs->MovePrevious())
        backward.prepend(number(*rs));
    ASSERT_EQ(forward.size(), kRows);
    EXPECT_EQ(forward, backward);
    for (int i = 1; i < kRows; ++i)
        ASSERT_EQ(forward.at(i), forward.at(i - 1) - 1); // names run against the numbers
    // Zig-zag around a block boundary.
    rs->MoveFirst();
    for (int i = 0; i < 70; ++i)
        rs->MoveNext();
    rs->MovePrevious();
    rs->MovePrevious();
    EXPECT_EQ(number(*rs), forward.at(68));
    rs->MoveNext();
    EXPECT_EQ(number(*rs), forward.at(69));
}

TEST_F(RecordsetReadingTest, AReaderOfWholeRowsReadsEachBlockOfRowsOnce)
{
    // A grid reads every field of each row; other readers may read one field only.
    for (const bool wholeRows : {true, false}) {
        auto rs = db.openDynaset(QStringLiteral("Artikel_Tabelle"), {}, QStringLiteral("Name"));
        if (wholeRows)
            rs->readWholeRows();
        QStringList shown;
        const QStringList run = statementsRun(
            db.handle(),
            [&] {
                for (; !rs->AtEOF(); rs->MoveNext())
                    shown << rs->field(0).toString() + QLatin1Char(' ') + rs->field(1).toString();
            },
            true);
        ASSERT_EQ(shown.size(), kRows);
        EXPECT_EQ(shown.first(), QStringLiteral("150 Artikel 001"));
        EXPECT_EQ(shown.last(), QStringLiteral("1 Artikel 150"));
        QStringList blocks;
        for (const QString& sql : run) {
            if (sql.contains(QLatin1String("rowid IN")))
                blocks << sql.mid(sql.indexOf(QLatin1String("rowid IN")));
        }
        ASSERT_GE(blocks.size(), 2);
        const bool eachBlockOnce = QSet<QString>(blocks.begin(), blocks.end()).size() == blocks.size();
        EXPECT_EQ(eachBlockOnce, wholeRows)
            << blocks.size() << (wholeRows ? " whole rows" : " one field first");
    }
}

TEST_F(RecordsetReadingTest, RowsAreReadAgainAfterWrites)
{
    auto rs = db.openDynaset(QStringLiteral("Artikel_Tabelle"));
    rs->MoveNext();
    rs->MoveNext(); // in sequence: the rows ahead are read already
    EXPECT_EQ(number(*rs), 3);
    db.execute(QStringLiteral("UPDATE Artikel_Tabelle SET Name = 'Neu' WHERE Nummer = 5"));
    db.execute(QStringLiteral("DELETE FROM Artikel_Tabelle WHERE Nummer = 4"));
    rs->MoveNext();
    expectDbError(err::RecordDeleted, [&] { rs->field(0); });
    rs->MoveNext();
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Neu"));

    // Another connection to the same file: its rows show after Requery.
    Database other = Database::open(db.path());
    other.execute(QStringLiteral("INSERT INTO Artikel_Tabelle VALUES (999, 'Fremd')"));
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), kRows); // one deleted, one added
    rs->FindFirst(QStringLiteral("Name = 'fremd'"));
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(number(*rs), 999);
}

TEST_F(RecordsetReadingTest, TheCurrentRowShowsWritesOfItsConnectionWithoutAMove)
{
    auto rs = db.openDynaset(QStringLiteral("Artikel_Tabelle"));
    rs->MoveNext();
    rs->MoveNext(); // in sequence: read with the rows ahead
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Artikel 148"));
    db.execute(QStringLiteral("UPDATE Artikel_Tabelle SET Name = 'Neu' WHERE Nummer = 3"));
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Neu"));
    db.execute(QStringLiteral("DELETE FROM Artikel_Tabelle WHERE Nummer = 3"));
    expectDbError(err::RecordDeleted, [&] { rs->field(0); });
}

TEST_F(RecordsetReadingTest, WritesWhileBrowsingAndFindingSeeTheirOwnChanges)
{
    auto rs = db.openDynaset(QStringLiteral("Artikel_Tabelle"));
    Transaction transaction(db);
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const QString name = rs->field(1).toString();
        rs->Edit();
        rs->setField(1, name.toUpper());
        rs->Update();
        ASSERT_EQ(rs->field(1).toString(), name.toUpper());
    }
    transaction.commit();
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Artikel_Tabelle WHERE Name GLOB 'ARTIKEL*'")).toInt(),
        kRows);

    // A Find loop that edits what it finds away from the condition.
    const QString condition = QStringLiteral("Nummer > 140");
    int found = 0;
    for (rs->FindFirst(condition); !rs->NoMatch(); rs->FindNext(condition)) {
        ++found;
        rs->Edit();
        rs->setField(0, -rs->field(0).toInt());
        rs->Update();
    }
    EXPECT_EQ(found, 10);
    rs->FindFirst(condition);
    EXPECT_TRUE(rs->NoMatch());
    rs->FindLast(QStringLiteral("Nummer < 0"));
    EXPECT_EQ(number(*rs), -150);
    rs->Delete();
    rs->FindFirst(QStringLiteral("Nummer = -150"));
    EXPECT_TRUE(rs->NoMatch());
}

TEST_F(RecordsetReadingTest, QueryCopiesGoWithTheirRecordset)
{
    const auto temporaryTables = [&] {
        return db.scalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master")).toInt();
    };
    {
        auto grouped = db.openDynaset(
            QStringLiteral("SELECT substr(Name, 1, 9) AS Gruppe, count(*) AS Anzahl FROM Artikel_Tabelle "
                           "WHERE Nummer > ? GROUP BY substr(Name, 1, 9)"),
            QStringLiteral("Anzahl > 5"), QStringLiteral("Anzahl DESC"), {100});
        EXPECT_EQ(temporaryTables(), 1);
        // Numbers 101..150 carry "Artikel 050".."Artikel 001": one group "Artikel 0".
        ASSERT_GT(grouped->RecordCount(), 0);
        EXPECT_GE(grouped->field(QStringLiteral("Anzahl")).toInt(), 6);
    }
    EXPECT_EQ(temporaryTables(), 0);
    expectDbError(err::InvalidCriteria, [&] {
        db.openDynaset(QStringLiteral("SELECT count(*) AS n FROM Artikel_Tabelle"),
                       QStringLiteral("Fehlt = 1"));
    });
    EXPECT_EQ(temporaryTables(), 0);
}

TEST_F(RecordsetReadingTest, SelectParametersComeBeforeThoseOfTheFilter)
{
    auto rs = db.openDynaset(QStringLiteral("SELECT * FROM Artikel_Tabelle WHERE Nummer <= ?"),
                             QStringLiteral("Nummer >= 8 And Name Like 'Artikel 14*'"),
                             QStringLiteral("Nummer"), {10});
    QList<int> numbers;
    for (; !rs->AtEOF(); rs->MoveNext())
        numbers << number(*rs);
    EXPECT_EQ(numbers, (QList<int>{8, 9, 10})); // names "Artikel 143".."Artikel 141"
}

} // namespace
} // namespace zv::db
