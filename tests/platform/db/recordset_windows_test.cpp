// A dynaset whose order an index gives reads its ordered ids in windows as it moves: every way
// of moving, jumping, finding and writing gives the rows in the order of one full sorted SELECT,
// across the edges of the windows, with duplicate and Null sort values.
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QList>
#include <algorithm>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;
using test::statementsRun;

struct Order {
    const char* jetFilter;
    const char* jetSort;
    const char* sqlWhere; // the same rows and order in SQL
    const char* sqlOrder;
};

const Order kOrders[] = {
    {"", "[Name],[Zahl]", "", "Name, Zahl, rowid"},
    {"", "[Name] DESC,[Zahl] DESC", "", "Name DESC, Zahl DESC, rowid"}, // equal keys: in the order added
    {"[Ort] = 'B'", "[Name],[Zahl]", " WHERE Ort = 'B'", "Name, Zahl, rowid"},
    {"", "[Zahl]", "", "Zahl, rowid"},
    {"", "", "", "rowid"},
    {"", "[Name],[Zahl] DESC", "", "Name, Zahl DESC, rowid"}, // no index gives it: read at once
    // An Or of alternatives each read in order along an index of its own, merged; rows meeting
    // both are taken once.
    {"[Gruppe] = 'x' Or [Farbe] = 'rot'", "[Name],[Zahl]", " WHERE Gruppe = 'x' OR Farbe = 'rot'",
     "Name, Zahl, rowid"},
    {"[Farbe] = 'rot' Or [Gruppe] = 'x' Or [Gruppe] = 'y'", "[Name] DESC,[Zahl] DESC",
     " WHERE Farbe = 'rot' OR Gruppe IN ('x', 'y')", "Name DESC, Zahl DESC, rowid"},
    {"[Gruppe] = 'z' Or [Farbe] Is Null", "[Name],[Zahl]", " WHERE Gruppe = 'z' OR Farbe IS NULL",
     "Name, Zahl, rowid"},
};

class RecordsetWindowsTest : public DatabaseFixture, public ::testing::WithParamInterface<Order>
{
  protected:
    static constexpr int kRows = 700; // several windows of ids
    void SetUp() override
    {
        db.createTable({QStringLiteral("Leute"),
                        {{QStringLiteral("Name"), FieldType::Text, 20},
                         {QStringLiteral("Zahl"), FieldType::Long, 0},
                         {QStringLiteral("Ort"), FieldType::Text, 20},
                         {QStringLiteral("Gruppe"), FieldType::Text, 20},
                         {QStringLiteral("Farbe"), FieldType::Text, 20}},
                        {{QStringLiteral("Name_Index"), QStringLiteral("Name;Zahl"), false},
                         {QStringLiteral("Zahl_Index"), QStringLiteral("Zahl"), false},
                         {QStringLiteral("Gruppe_Index"), QStringLiteral("Gruppe;Name;Zahl"), false},
                         {QStringLiteral("Farbe_Index"), QStringLiteral("Farbe;Name;Zahl"), false}}});
        Transaction transaction(db);
        for (int i = 0; i < kRows; ++i) {
            // Long runs of equal names, Nulls in both sort fields, umlauts the collation folds.
            const QVariant name = i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Mü%1").arg(i % 9));
            const QVariant zahl = i % 7 == 0 ? QVariant() : QVariant(i % 4);
            // Groups and colours overlap; some of each are Null.
            const QVariant gruppe = i % 4 == 3 ? QVariant() : QVariant(QString(QLatin1Char("xyz"[i % 4])));
            const QVariant farbe =
                i % 6 == 1 ? QVariant() : QVariant(i % 3 ? QStringLiteral("blau") : QStringLiteral("rot"));
            db.execute(QStringLiteral("INSERT INTO Leute VALUES (?, ?, ?, ?, ?)"),
                       {name, zahl, i % 3 ? QStringLiteral("A") : QStringLiteral("B"), gruppe, farbe});
        }
        transaction.commit();
    }
    std::unique_ptr<Recordset> open()
    {
        return db.openDynaset(QStringLiteral("Leute"), QString::fromLatin1(GetParam().jetFilter),
                              QString::fromLatin1(GetParam().jetSort));
    }
    QList<Bookmark> expected()
    {
        QList<Bookmark> ids;
        for (const Row& row : db.query(QStringLiteral("SELECT rowid FROM Leute%1 ORDER BY %2")
                                           .arg(QString::fromLatin1(GetParam().sqlWhere),
                                                QString::fromLatin1(GetParam().sqlOrder))))
            ids << row.value(0).toLongLong();
        return ids;
    }
    static QList<Bookmark> forward(Recordset& rs)
    {
        QList<Bookmark> ids;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            ids << rs.bookmark();
        return ids;
    }
    static QList<Bookmark> backward(Recordset& rs)
    {
        QList<Bookmark> ids;
        for (rs.MoveLast(); !rs.AtBOF(); rs.MovePrevious())
            ids.prepend(rs.bookmark());
        return ids;
    }
};

TEST_P(RecordsetWindowsTest, MovingEitherWayGivesTheRowsOfTheSortedSelect)
{
    const QList<Bookmark> ids = expected();
    ASSERT_GT(ids.size(), 200);
    auto rs = open();
    EXPECT_EQ(rs->RecordCount(), ids.size());
    EXPECT_EQ(rs->bookmark(), ids.first()); // the first row is current after opening
    EXPECT_EQ(backward(*rs), ids);          // from the last row, before the first window is left
    EXPECT_EQ(forward(*rs), ids);
    expectDbError(err::NoCurrentRecord, [&] { rs->MoveNext(); });
    auto again = open();
    EXPECT_EQ(backward(*again), ids);
}

TEST_P(RecordsetWindowsTest, BookmarksAndPositionsReachRowsOfWindowsNotRead)
{
    const QList<Bookmark> ids = expected();
    const int last = int(ids.size()) - 1;
    auto rs = open();
    for (const int at : {last / 2, last - 1, 1, 128, 127, last / 3, last}) {
        rs = open();
        rs->setBookmark(ids.at(at));
        EXPECT_EQ(rs->bookmark(), ids.at(at));
        if (at < last) {
            rs->MoveNext();
            EXPECT_EQ(rs->bookmark(), ids.at(at + 1));
            rs->MovePrevious();
        }
        rs->MovePrevious();
        EXPECT_EQ(rs->bookmark(), ids.at(at - 1));
        EXPECT_EQ(rs->AbsolutePosition(), at - 1);
        rs->setAbsolutePosition(at);
        EXPECT_EQ(rs->bookmark(), ids.at(at));
        // Walking off the slice the jump read, both ways, still gives every row once.
        QList<Bookmark> after;
        for (; !rs->AtEOF(); rs->MoveNext())
            after << rs->bookmark();
        EXPECT_EQ(after, ids.mid(at));
        rs->setBookmark(ids.at(at));
        QList<Bookmark> before;
        for (; !rs->AtBOF(); rs->MovePrevious())
            before.prepend(rs->bookmark());
        EXPECT_EQ(before, ids.mid(0, at + 1));
    }
    for (const int at : {0, last, last / 2, last - 130, last * 2 / 3, 5}) {
        rs->setAbsolutePosition(at);
        EXPECT_EQ(rs->bookmark(), ids.at(at)) << at;
        EXPECT_EQ(rs->AbsolutePosition(), at);
    }
    expectDbError(err::NoCurrentRecord, [&] { rs->setAbsolutePosition(last + 1); });
    expectDbError(err::RecordDeleted, [&] { rs->setBookmark(987654); });
}

TEST_P(RecordsetWindowsTest, DeletesAndAddsAtWindowEdgesKeepTheOrder)
{
    QList<Bookmark> ids = expected();
    auto rs = open();
    for (int at : {127, 128, 0, -1, 255}) {
        at = at < 0 ? int(ids.size()) - 1 : std::min(at, int(ids.size()) - 1); // -1: the last row
        rs->setAbsolutePosition(at);
        rs->Delete();
        expectDbError(err::RecordDeleted, [&] { rs->bookmark(); });
        ids.removeAt(at);
        rs->MoveNext();
        if (at < ids.size())
            EXPECT_EQ(rs->bookmark(), ids.at(at));
        else
            EXPECT_TRUE(rs->AtEOF());
    }
    EXPECT_EQ(rs->RecordCount(), ids.size());
    // A row added through the dynaset follows the others, whatever its sort values.
    rs->MoveFirst();
    rs->AddNew();
    rs->setField(QStringLiteral("Name"), QStringLiteral("Aaa"));
    rs->setField(QStringLiteral("Ort"), QStringLiteral("B"));
    rs->Update();
    ids << rs->LastModified();
    EXPECT_EQ(rs->bookmark(), ids.first()); // the current row stays
    EXPECT_EQ(rs->RecordCount(), ids.size());
    EXPECT_EQ(forward(*rs), ids);
    EXPECT_EQ(backward(*rs), ids);
    rs->setBookmark(ids.last());
    rs->MovePrevious();
    EXPECT_EQ(rs->bookmark(), ids.at(ids.size() - 2));
    // A row edited in the middle stays where it stood, and only there, also when its new values
    // belong in a window not read yet.
    const QList<Bookmark> before = expected();
    const int middle = int(before.size()) / 2;
    auto other = open();
    other->setAbsolutePosition(middle);
    other->Edit();
    other->setField(QStringLiteral("Name"), QStringLiteral("Zzz"));
    other->setField(QStringLiteral("Zahl"), QVariant());
    other->Update();
    EXPECT_EQ(other->bookmark(), before.at(middle));
    QList<Bookmark> after;
    for (; !other->AtEOF(); other->MoveNext())
        after << other->bookmark();
    EXPECT_EQ(after, before.mid(middle));
    other->setBookmark(before.at(middle));
    QList<Bookmark> upTo;
    for (; !other->AtBOF(); other->MovePrevious())
        upTo.prepend(other->bookmark());
    EXPECT_EQ(upTo, before.mid(0, middle + 1));
    other->Requery();
    EXPECT_EQ(forward(*other), expected());
}

TEST_P(RecordsetWindowsTest, FindsLookThroughTheWholeOrderFromAnyWindow)
{
    const QList<Bookmark> ids = expected();
    QList<Bookmark> hits;
    for (const Row& row : db.query(QStringLiteral("SELECT rowid FROM Leute WHERE Zahl = 2")))
        hits << row.value(0).toLongLong();
    QList<Bookmark> inOrder;
    for (const Bookmark id : ids) {
        if (hits.contains(id))
            inOrder << id;
    }
    ASSERT_GT(inOrder.size(), 20);
    const QString condition = QStringLiteral("[Zahl] = 2");
    auto rs = open();
    rs->setAbsolutePosition(int(ids.size()) / 2);
    rs->FindFirst(condition);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->bookmark(), inOrder.first());
    QList<Bookmark> found{rs->bookmark()};
    for (rs->FindNext(condition); !rs->NoMatch(); rs->FindNext(condition))
        found << rs->bookmark();
    EXPECT_EQ(found, inOrder);
    rs->setAbsolutePosition(int(ids.size()) / 2);
    rs->FindLast(condition);
    EXPECT_EQ(rs->bookmark(), inOrder.last());
    QList<Bookmark> back{rs->bookmark()};
    for (rs->FindPrevious(condition); !rs->NoMatch(); rs->FindPrevious(condition))
        back.prepend(rs->bookmark());
    EXPECT_EQ(back, inOrder);
    // No match: the current row stays.
    rs->setAbsolutePosition(200);
    rs->FindFirst(QStringLiteral("[Zahl] = 99"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(rs->bookmark(), ids.at(200));
}

TEST_P(RecordsetWindowsTest, FindsAmongManyMatchingRowsWalkTheOrderFromEitherEnd)
{
    QList<Bookmark> hits;
    for (const Row& row : db.query(QStringLiteral("SELECT rowid FROM Leute WHERE Zahl < ?"), {3}))
        hits << row.value(0).toLongLong();
    ASSERT_GT(hits.size(), 300); // too many to look among one by one
    QList<Bookmark> inOrder;
    for (const Bookmark id : expected()) {
        if (hits.contains(id))
            inOrder << id;
    }
    ASSERT_GT(inOrder.size(), 20);
    const QString condition = QStringLiteral("[Zahl] < 3");
    auto rs = open();
    rs->setAbsolutePosition(rs->RecordCount() / 2);
    rs->FindFirst(condition);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->bookmark(), inOrder.first());
    QList<Bookmark> found{rs->bookmark()};
    for (rs->FindNext(condition); !rs->NoMatch(); rs->FindNext(condition))
        found << rs->bookmark();
    EXPECT_EQ(found, inOrder);
    EXPECT_EQ(rs->bookmark(), inOrder.last()); // no further match: the last one stays current
    rs->setAbsolutePosition(rs->RecordCount() / 2);
    rs->FindLast(condition);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->bookmark(), inOrder.last());
    QList<Bookmark> back{rs->bookmark()};
    for (rs->FindPrevious(condition); !rs->NoMatch(); rs->FindPrevious(condition))
        back.prepend(rs->bookmark());
    EXPECT_EQ(back, inOrder);
    // From a row in the middle, either way, and back and forth.
    const int middle = int(rs->RecordCount()) / 2;
    const QList<Bookmark> ids = expected();
    const auto after =
        std::find_if(inOrder.begin(), inOrder.end(), [&](Bookmark id) { return ids.indexOf(id) > middle; });
    ASSERT_NE(after, inOrder.end());
    ASSERT_NE(after, inOrder.begin());
    rs->setAbsolutePosition(middle);
    rs->FindNext(condition);
    EXPECT_EQ(rs->bookmark(), *after);
    rs->FindPrevious(condition);
    EXPECT_EQ(rs->bookmark(), *(after - 1));
    rs->FindNext(condition);
    EXPECT_EQ(rs->bookmark(), *after);
}

// The row a search finds from either end takes its place in the order: its position, and the rows
// on either side of it when walking away from it, are those of the sorted SELECT, for one hit, a few
// (among them Nulls in the sort fields) and many.
TEST_P(RecordsetWindowsTest, ARowFoundFromEitherEndStandsInItsPlaceInTheOrder)
{
    // One row of every order with a name of its own, in the middle of a run of equal names.
    db.execute(
        QStringLiteral("UPDATE Leute SET Name = 'Mü4a', Gruppe = 'z', Farbe = 'rot' WHERE rowid = 349"));
    const QList<Bookmark> ids = expected();
    struct Fall {
        QString jet;
        QString sql; // the same rows in SQL
    };
    const Fall faelle[] = {
        {QStringLiteral("[Name] = 'Mü4a'"), QStringLiteral("Name = 'Mü4a'")},
        {QStringLiteral("[Name] Is Null And [Zahl] Is Null"),
         QStringLiteral("Name IS NULL AND Zahl IS NULL")},
        {QStringLiteral("[Zahl] Is Null"), QStringLiteral("Zahl IS NULL")},
        {QStringLiteral("[Zahl] < 3"), QStringLiteral("Zahl < 3")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.jet.toStdString());
        QList<Bookmark> hits;
        for (const Row& row : db.query(QStringLiteral("SELECT rowid FROM Leute WHERE ") + fall.sql))
            hits << row.value(0).toLongLong();
        QList<int> at; // the hits' positions in the order
        for (int i = 0; i < ids.size(); ++i) {
            if (hits.contains(ids.at(i)))
                at << i;
        }
        ASSERT_FALSE(at.isEmpty());
        for (const bool vonVorn : {true, false}) {
            SCOPED_TRACE(vonVorn ? "first" : "last");
            const int stelle = vonVorn ? at.first() : at.last();
            auto rs = open();
            rs->setAbsolutePosition(int(ids.size()) / 2);
            vonVorn ? rs->FindFirst(fall.jet) : rs->FindLast(fall.jet);
            ASSERT_FALSE(rs->NoMatch());
            EXPECT_EQ(rs->bookmark(), ids.at(stelle));
            EXPECT_EQ(rs->AbsolutePosition(), stelle);
            QList<Bookmark> danach;
            for (; !rs->AtEOF(); rs->MoveNext())
                danach << rs->bookmark();
            EXPECT_EQ(danach, ids.mid(stelle));
            vonVorn ? rs->FindFirst(fall.jet) : rs->FindLast(fall.jet);
            QList<Bookmark> davor;
            for (; !rs->AtBOF(); rs->MovePrevious())
                davor.prepend(rs->bookmark());
            EXPECT_EQ(davor, ids.mid(0, stelle + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, RecordsetWindowsTest, ::testing::ValuesIn(kOrders));

// Thousands of rows meet the condition, read along its own index in another order than their ids:
// Find walks them in the record set's order, with ids close together and far apart.
TEST_F(RecordsetWindowsTest, FindsWalkThousandsOfMatchingRowsInTheOrder)
{
    for (const qint64 abstand : {qint64(1), qint64(1'000'000)}) {
        SCOPED_TRACE(abstand);
        const QString tabelle = QStringLiteral("Viele%1").arg(abstand);
        db.createTable(
            {tabelle,
             {{QStringLiteral("Name"), FieldType::Text, 20}, {QStringLiteral("Ort"), FieldType::Text, 20}},
             {{QStringLiteral("Name_Index"), QStringLiteral("Name"), false},
              {QStringLiteral("Ort_Index"), QStringLiteral("Ort;Name"), false}}});
        Transaction transaction(db);
        for (int i = 0; i < 12'000; ++i) {
            db.execute(QStringLiteral("INSERT INTO %1 (rowid, Name, Ort) VALUES (?, ?, ?)").arg(tabelle),
                       {qint64(i + 1) * abstand, QStringLiteral("N%1").arg((i * 7919) % 12'000, 5),
                        i % 5 < 3 ? QStringLiteral("B") : QStringLiteral("A")});
        }
        transaction.commit();
        QList<Bookmark> inOrder;
        for (const Row& row : db.query(
                 QStringLiteral("SELECT rowid FROM %1 WHERE Ort = 'B' ORDER BY Name, rowid").arg(tabelle)))
            inOrder << row.value(0).toLongLong();
        ASSERT_EQ(inOrder.size(), 7'200);
        const QString condition = QStringLiteral("[Ort] = 'B'");
        auto rs = db.openDynaset(tabelle, QString(), QStringLiteral("[Name]"));
        rs->FindFirst(condition);
        ASSERT_FALSE(rs->NoMatch());
        QList<Bookmark> found{rs->bookmark()};
        for (rs->FindNext(condition); !rs->NoMatch(); rs->FindNext(condition))
            found << rs->bookmark();
        EXPECT_EQ(found, inOrder);
    }
}

// Many rows meet the condition: a first find reads only what it needs (not every row meeting it),
// and the searches after it give the same rows as a full read would, also across long stretches
// without a match, after rows written through the record set or by another connection, and for a
// row added through the record set (it follows the others).
TEST_F(RecordsetWindowsTest, SearchesAmongManyMatchesReadOnlyWhatTheyNeed)
{
    db.createTable(
        {QStringLiteral("Treffer"),
         {{QStringLiteral("Name"), FieldType::Text, 20}, {QStringLiteral("Ort"), FieldType::Text, 20}},
         {{QStringLiteral("Name_Index"), QStringLiteral("Name"), false},
          {QStringLiteral("Ort_Index"), QStringLiteral("Ort;Name"), false}}});
    constexpr int kAll = 3000;
    {
        Transaction transaction(db);
        for (int i = 0; i < kAll; ++i) {
            // Rows meeting it: the first 400 in the order (ids far from their places) and the last.
            db.execute(QStringLiteral("INSERT INTO Treffer (rowid, Name, Ort) VALUES (?, ?, ?)"),
                       {qint64((i * 7919) % kAll + 1), QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0')),
                        i < 400 || i == kAll - 1 ? QStringLiteral("B") : QStringLiteral("A")});
        }
        transaction.commit();
    }
    const auto inOrder = [&] {
        QList<Bookmark> ids;
        for (const Row& row :
             db.query(QStringLiteral("SELECT rowid FROM Treffer WHERE Ort = 'B' ORDER BY Name")))
            ids << row.value(0).toLongLong();
        return ids;
    };
    const auto walk = [](Recordset& rs, const QString& condition) {
        rs.FindFirst(condition);
        QList<Bookmark> found;
        for (; !rs.NoMatch(); rs.FindNext(condition))
            found << rs.bookmark();
        return found;
    };
    const QString condition = QStringLiteral("[Ort] = 'B'");
    auto rs = db.openDynaset(QStringLiteral("Treffer"), QString(), QStringLiteral("[Name]"));
    const QStringList run = statementsRun(db.handle(), [&] { rs->FindFirst(condition); });
    const bool readsAll = std::any_of(run.begin(), run.end(), [](const QString& sql) {
        return sql.startsWith(QLatin1String("SELECT rowid FROM \"Treffer\" WHERE")) &&
               !sql.contains(QLatin1String("LIMIT")) && !sql.contains(QLatin1String("ORDER BY"));
    });
    EXPECT_FALSE(readsAll) << run.join(QLatin1Char('\n')).toStdString();
    QList<Bookmark> expected = inOrder();
    ASSERT_EQ(expected.size(), 401);
    EXPECT_EQ(rs->bookmark(), expected.first());
    EXPECT_EQ(walk(*rs, condition), expected); // 2,599 rows without a match before the last
    QList<Bookmark> back;
    for (rs->FindLast(condition); !rs->NoMatch(); rs->FindPrevious(condition))
        back.prepend(rs->bookmark());
    EXPECT_EQ(back, expected);

    // On a record set of its own: the second match stops meeting it through the record set and a
    // row added through the record set meets it (it follows the others); then the third stops
    // meeting it through another connection (seen at the next read of this one).
    rs = db.openDynaset(QStringLiteral("Treffer"), QString(), QStringLiteral("[Name]"));
    rs->FindFirst(condition);
    rs->FindNext(condition);
    rs->Edit();
    rs->setField(QStringLiteral("Ort"), QStringLiteral("A"));
    rs->Update();
    rs->AddNew();
    rs->setField(QStringLiteral("Name"), QStringLiteral("A0"));
    rs->setField(QStringLiteral("Ort"), QStringLiteral("B"));
    rs->Update();
    const Bookmark added = rs->LastModified();
    const auto expectedNow = [&] {
        QList<Bookmark> ids = inOrder();
        ids.removeOne(added);
        return ids << added;
    };
    const QList<Bookmark> afterEdits = expectedNow();
    ASSERT_EQ(afterEdits.size(), 401);
    rs->FindFirst(condition);
    QList<Bookmark> found{rs->bookmark()};
    for (int i = 0; i < 50; ++i) { // among the first matches, before any long walk
        rs->FindNext(condition);
        found << rs->bookmark();
    }
    EXPECT_EQ(found, afterEdits.mid(0, 51));
    rs->FindLast(condition);
    EXPECT_EQ(rs->bookmark(), added);
    rs->FindPrevious(condition);
    EXPECT_EQ(rs->bookmark(), afterEdits.at(afterEdits.size() - 2));

    Database other = Database::open(folder.file(QStringLiteral("firma.mdb")));
    other.execute(QStringLiteral("UPDATE Treffer SET Ort = 'A' WHERE rowid = ?"), {qint64(afterEdits.at(2))});
    const QList<Bookmark> afterOther = expectedNow();
    ASSERT_EQ(afterOther.size(), 400);
    EXPECT_EQ(walk(*rs, condition), afterOther);
}

TEST_F(RecordsetWindowsTest, AnOrOfAlternativesWithIndexesOfTheirOwnReadsOnlyWindows)
{
    struct Case {
        const char* jetFilter;
        const char* jetSort;
        bool windowed;
    };
    for (const Case& c : {Case{"[Gruppe] = 'x' Or [Farbe] = 'rot'", "[Name],[Zahl]", true},
                          Case{"[Farbe] = 'rot' Or [Gruppe] = 'x' Or [Gruppe] = 'y'", "[Name],[Zahl]", true},
                          Case{"[Gruppe] = 'x' Or [Farbe] = 'rot'", "[Ort]", false}}) { // no index gives it
        std::unique_ptr<Recordset> rs;
        const QStringList run = statementsRun(db.handle(), [&] {
            rs = db.openDynaset(QStringLiteral("Leute"), QString::fromLatin1(c.jetFilter),
                                QString::fromLatin1(c.jetSort));
            rs->MoveLast();
        });
        const bool readsAll = std::any_of(run.begin(), run.end(), [](const QString& sql) {
            return sql.startsWith(QLatin1String("SELECT rowid")) && sql.contains(QLatin1String("ORDER BY")) &&
                   !sql.contains(QLatin1String("LIMIT"));
        });
        EXPECT_EQ(readsAll, !c.windowed) << c.jetFilter << "\n" << run.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace zv::db
