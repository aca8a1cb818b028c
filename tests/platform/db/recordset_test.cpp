/*
 * Runs record sets against a real database file and checks how they move, edit, find, seek, sort
 * and report errors. The fixture makes one table with three indexes, and its rows are numbered
 * from 1, so a test can name the row it expects by its Nummer. Dynasets hold the rows found at
 * opening and append new ones until Requery, whereas table record sets follow the chosen index at
 * once. Edits go through a buffer that AddNew or Edit opens and Update writes. Moves, finds and
 * seeks change the current row, so the steps within a test depend on their order.
 */
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QStringList>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;

class RecordsetTest : public DatabaseFixture
{
  protected:
    void SetUp() override
    {
        // In the field list of an index a semicolon separates the fields and a minus makes a field
        // descend. The last value makes the index unique, which is why a second row with the same
        // Nummer fails with DuplicateKey.
        db.createTable({QStringLiteral("Kunden_Tabelle"),
                        {{QStringLiteral("Nummer"), FieldType::Text, 10},
                         {QStringLiteral("Name"), FieldType::Text, 10},
                         {QStringLiteral("Ort"), FieldType::Text, 20},
                         {QStringLiteral("Betrag"), FieldType::Double, 0},
                         {QStringLiteral("Anzahl"), FieldType::Integer, 0}},
                        {{QStringLiteral("Nummer_Index"), QStringLiteral("Nummer"), true},
                         {QStringLiteral("Name_Index"), QStringLiteral("Name"), false},
                         {QStringLiteral("Name_Nummer_Index"), QStringLiteral("Name;-Nummer"), false}}});
    }
    // Derives the other fields from the row number: row 1 is in Berlin with 1.5, row 2 in Köln
    // with 3.0, row 3 in Berlin with 4.5. The tests rely on these towns and sums.
    void addRows(const QStringList& names)
    {
        for (const QString& name : names) {
            // Counted anew for each name, as every insert raises it. The numbers stay unique only
            // while the table holds 1 to n without a gap, so rows are added before a test deletes
            // some.
            const int number = int(count(QStringLiteral("Kunden_Tabelle"))) + 1;
            db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle VALUES (?, ?, ?, ?, ?)"),
                       {QString::number(number), name,
                        number % 2 ? QStringLiteral("Berlin") : QStringLiteral("Köln"), number * 1.5,
                        number});
        }
    }
    static QString number(const Recordset& rs) { return rs.field(QStringLiteral("Nummer")).toString(); }
    // Reads the whole record set in its present order and leaves it at EOF. A test that needs a
    // current row afterwards has to move first.
    static QStringList numbers(Recordset& rs)
    {
        QStringList result;
        // MoveFirst raises NoCurrentRecord when there are no rows, so an empty record set is
        // answered before it.
        if (rs.RecordCount() == 0)
            return result;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            result << number(rs);
        return result;
    }
};

TEST_F(RecordsetTest, NavigatesToBothEndsOfEmptyOneAndManyRows)
{
    for (int size : {0, 1, 4}) {
        // Empties the table so that the numbers of the next size begin at 1 again.
        db.execute(QStringLiteral("DELETE FROM Kunden_Tabelle"));
        for (int i = 0; i < size; ++i)
            addRows({QStringLiteral("N%1").arg(i)});
        auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
        SCOPED_TRACE(size);
        EXPECT_EQ(rs->RecordCount(), size);
        // Without rows the record set is at both ends at once; with rows it is at neither when it
        // opens.
        EXPECT_EQ(rs->AtBOF(), size == 0);
        EXPECT_EQ(rs->AtEOF(), size == 0);
        if (size == 0) {
            for (auto move : {&Recordset::MoveFirst, &Recordset::MoveLast, &Recordset::MoveNext,
                              &Recordset::MovePrevious})
                expectDbError(err::NoCurrentRecord, [&] { ((*rs).*move)(); });
            expectDbError(err::NoCurrentRecord, [&] { rs->field(0); });
            continue;
        }
        EXPECT_EQ(number(*rs), QStringLiteral("1")); // the first row is current when it opens
        rs->MoveLast();
        EXPECT_EQ(number(*rs), QString::number(size));
        // One step past the last row is allowed and leads to EOF; the next one fails. The same
        // holds at the other end with BOF.
        rs->MoveNext();
        EXPECT_TRUE(rs->AtEOF());
        expectDbError(err::NoCurrentRecord, [&] { rs->field(0); });
        expectDbError(err::NoCurrentRecord, [&] { rs->MoveNext(); });
        // EOF is a place of its own behind the last row, so one step back lands on the last row
        // and not on the one before it.
        rs->MovePrevious();
        EXPECT_EQ(number(*rs), QString::number(size));
        rs->MoveFirst();
        rs->MovePrevious();
        EXPECT_TRUE(rs->AtBOF());
        // Checked for a single row too, where BOF and EOF lie on either side of the same row and
        // must not be mixed up.
        EXPECT_FALSE(rs->AtEOF());
        expectDbError(err::NoCurrentRecord, [&] { rs->MovePrevious(); });
        rs->MoveNext();
        EXPECT_EQ(number(*rs), QStringLiteral("1"));
    }
}

TEST_F(RecordsetTest, FieldsByPositionAndNameWithNullDistinctFromEmpty)
{
    auto rs = db.openTable(QStringLiteral("kunden_tabelle"));
    ASSERT_EQ(rs->fieldCount(), 5);
    EXPECT_EQ(rs->fieldName(2), QStringLiteral("Ort"));
    EXPECT_EQ(rs->fieldType(3), FieldType::Double);
    EXPECT_EQ(rs->fieldSize(1), 10);
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("BETRAG")), 3);
    expectDbError(err::ItemNotFound, [&] { rs->fieldIndex(QStringLiteral("Fehlt")); });
    rs->AddNew();
    rs->setField(0, QStringLiteral("1"));
    // An empty text is stored as null, whereas the blank in Ort and the 0 in Anzahl below are
    // values and stay.
    rs->setField(QStringLiteral("Name"), QString(""));
    rs->setField(QStringLiteral("Ort"), QStringLiteral(" "));
    rs->setField(QStringLiteral("Anzahl"), 0);
    rs->Update();
    // The record set was empty at opening and AddNew does not make the new row current, so it has
    // to be moved to.
    rs->MoveFirst();
    EXPECT_TRUE(rs->field(QStringLiteral("Name")).isNull());
    EXPECT_EQ(rs->field(QStringLiteral("Ort")).toString(), QStringLiteral(" "));
    EXPECT_FALSE(rs->field(QStringLiteral("Anzahl")).isNull());
    EXPECT_EQ(rs->field(QStringLiteral("Anzahl")).toInt(), 0);
    // Betrag was never set in the edit, and a field left out of a new row is null.
    EXPECT_TRUE(rs->field(QStringLiteral("Betrag")).isNull());
    // A position past the five fields gives the same error as an unknown name.
    expectDbError(err::ItemNotFound, [&] { rs->field(9); });
}

TEST_F(RecordsetTest, FieldNamesAreFoundInAnyCaseAndARepeatedNameGivesItsFirstColumn)
{
    addRows({QStringLiteral("Eva")});
    // The columns are Größe, Name, NAME and Nummer. The second and third differ only in case, so
    // the name has to lead to the first of them, position 1. The only row is joined with itself,
    // which gives one row.
    auto rs = db.openDynaset(QStringLiteral("SELECT a.Ort AS Größe, a.Name, b.Nummer AS NAME, a.Nummer "
                                            "FROM Kunden_Tabelle a JOIN Kunden_Tabelle b ON a.Ort = b.Ort"));
    struct Case {
        const char* name;
        int index; // -1: not a field
    };
    // Umlauts match in either case, but ß is not taken for SS or ss, so "GRÖSSE" is no field.
    // Blanks count as part of a name, and the empty name matches nothing.
    const Case cases[] = {
        {"Größe", 0}, {"GRÖSSE", -1}, {"GRÖßE", 0},  {"größe", 0},    {"Grosse", -1}, {"Name", 1},
        {"NAME", 1},  {"name", 1},    {"nummer", 3}, {"Nummer ", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        if (c.index < 0) {
            expectDbError(err::ItemNotFound, [&] { rs->fieldIndex(name); });
            continue;
        }
        EXPECT_EQ(rs->fieldIndex(name), c.index);
    }
    EXPECT_EQ(rs->field(QStringLiteral("name")).toString(), QStringLiteral("Eva"));
    EXPECT_EQ(rs->field(QStringLiteral("GRÖßE")).toString(), QStringLiteral("Berlin"));
}

TEST_F(RecordsetTest, AddNewKeepsTheCurrentRowAndAppendsToTheDynaset)
{
    addRows({QStringLiteral("Cäsar"), QStringLiteral("Anton")});
    // By name Anton (2) comes before Cäsar (1), so the order differs from the one in which the
    // rows were written.
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"), {}, QStringLiteral("[Name]"));
    EXPECT_EQ(numbers(*rs), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    rs->MoveFirst();
    // Nothing has been written through this record set yet, so there is no last modified row to
    // point to.
    expectDbError(err::NoCurrentRecord, [&] { rs->LastModified(); });
    rs->AddNew();
    EXPECT_TRUE(rs->editing());
    rs->setField(QStringLiteral("Nummer"), QStringLiteral("3"));
    rs->setField(QStringLiteral("Name"), QStringLiteral("Aaron"));
    EXPECT_EQ(rs->field(QStringLiteral("Name")).toString(), QStringLiteral("Aaron")); // the edit buffer
    rs->Update();
    EXPECT_FALSE(rs->editing());
    // The row that was current before AddNew is current again, not the new one.
    EXPECT_EQ(number(*rs), QStringLiteral("2"));
    EXPECT_EQ(rs->RecordCount(), 3);
    // Aaron would sort first but stands at the end: the order of a dynaset is fixed at opening and
    // new rows are appended.
    EXPECT_EQ(numbers(*rs), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    rs->MoveFirst();
    // The bookmark of the row just written is the way to get to it, as Update does not move there.
    rs->setBookmark(rs->LastModified());
    EXPECT_EQ(number(*rs), QStringLiteral("3"));
    // Runs the query again, and only now does Aaron (3) take its place before Anton and Cäsar.
    rs->Requery();
    EXPECT_EQ(numbers(*rs), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(RecordsetTest, FailedUpdatesWriteNothingAndKeepTheEdit)
{
    addRows({QStringLiteral("Anton")});
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
    struct Case {
        QString number;
        QString name;
        int error;
    };
    // Nummer "1" is taken already. "Elf Zeichen" has 11 characters, and Name holds 10.
    const Case cases[] = {{QStringLiteral("1"), QStringLiteral("Neu"), err::DuplicateKey},
                          {QStringLiteral("2"), QStringLiteral("Elf Zeichen"), err::FieldTooSmall}};
    for (const Case& c : cases) {
        rs->AddNew();
        rs->setField(0, c.number);
        rs->setField(1, c.name);
        expectDbError(c.error, [&] { rs->Update(); });
        // A failed Update keeps the buffer open, so a caller can correct the value and try again
        // or give up with CancelUpdate.
        EXPECT_TRUE(rs->editing());
        rs->CancelUpdate();
        // Neither the table nor the record set may have gained a row from the failed attempt.
        EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 1);
        EXPECT_EQ(rs->RecordCount(), 1);
    }
    rs->Edit();
    rs->setField(1, QStringLiteral("Elf Zeichen"));
    expectDbError(err::FieldTooSmall, [&] { rs->Update(); });
    rs->CancelUpdate();
    // With the edit cancelled the field is read from the stored row again and no longer from the
    // buffer.
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Anton"));
    // Without Edit or AddNew before them there is no buffer, so setting a field and Update both
    // fail.
    expectDbError(err::UpdateWithoutEdit, [&] { rs->setField(1, QStringLiteral("x")); });
    expectDbError(err::UpdateWithoutEdit, [&] { rs->Update(); });
    rs->Edit();
    rs->setField(1, QStringLiteral("Berta"));
    rs->MoveFirst(); // a move drops the edit
    EXPECT_FALSE(rs->editing());
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Anton"));
    rs->Edit();
    rs->setField(1, QStringLiteral("Berta"));
    rs->Update();
    // After an Edit the row stays current and shows the new value without Requery.
    EXPECT_EQ(rs->field(1).toString(), QStringLiteral("Berta"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Name FROM Kunden_Tabelle")).toString(),
              QStringLiteral("Berta"));
}

TEST_F(RecordsetTest, DeletedRowsAreNotCurrentAndGiveRecordDeleted)
{
    addRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
    // Deletes the middle row, so that there is a neighbour on both sides to move to.
    rs->MoveNext();
    const Bookmark deleted = rs->bookmark();
    rs->Delete();
    EXPECT_EQ(rs->RecordCount(), 2);
    // The position stays at the gap the row left: not at an end, but without a current row.
    // Reading gives RecordDeleted there and not NoCurrentRecord, which belongs to BOF and EOF.
    EXPECT_FALSE(rs->AtBOF());
    EXPECT_FALSE(rs->AtEOF());
    expectDbError(err::RecordDeleted, [&] { rs->field(0); });
    expectDbError(err::RecordDeleted, [&] { rs->Edit(); });
    // A bookmark outlives its row, but going back to it is refused.
    expectDbError(err::RecordDeleted, [&] { rs->setBookmark(deleted); });
    rs->MoveNext();
    EXPECT_EQ(number(*rs), QStringLiteral("3"));
    // From row 3 the step back passes over the deleted row 2 and lands on row 1.
    rs->MovePrevious();
    EXPECT_EQ(number(*rs), QStringLiteral("1"));

    // A row that another record set (or a command) deleted.
    auto other = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
    db.execute(QStringLiteral("DELETE FROM Kunden_Tabelle WHERE Nummer = '1'"));
    // This record set still lists row 1, as it was opened before the command; that the row is gone
    // shows when it is read or deleted.
    expectDbError(err::RecordDeleted, [&] { other->field(0); });
    expectDbError(err::RecordDeleted, [&] { other->Delete(); });
    other->MoveLast();
    other->Delete();
    other->MoveNext();
    EXPECT_TRUE(other->AtEOF());
    EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 0);
}

TEST_F(RecordsetTest, BookmarksReturnToTheirRow)
{
    addRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Sorted downwards the rows come as 3, 2, 1, so the marked row is 2.
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"), {}, QStringLiteral("Name DESC"));
    rs->MoveNext();
    const Bookmark mark = rs->bookmark();
    rs->MoveLast();
    rs->setBookmark(mark);
    EXPECT_EQ(number(*rs), QStringLiteral("2"));
    // From row 2 over row 1 to EOF, where there is no row to mark.
    rs->MoveNext();
    rs->MoveNext();
    expectDbError(err::NoCurrentRecord, [&] { rs->bookmark(); });
}

TEST_F(RecordsetTest, FindsFromEachEndAndKeepsThePositionWithoutMatch)
{
    addRows({QStringLiteral("Anna"), QStringLiteral("Berta"), QStringLiteral("Anja"), QStringLiteral("Bernd"),
             QStringLiteral("Ämil")});
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
    // Like uses * for any rest of a text and takes Ä for A, so the rows 1, 3 and 5 (Ämil) match.
    const QString startsWithA = QStringLiteral("[Name] Like 'A*'");
    // A find method and the row it must lead to. The steps are not independent: each starts where
    // the one before it stopped.
    struct Step {
        void (Recordset::*find)(const QString&);
        QString expected; // empty: no match
    };
    const Step steps[] = {
        {&Recordset::FindFirst, QStringLiteral("1")},
        {&Recordset::FindNext, QStringLiteral("3")},
        {&Recordset::FindNext, QStringLiteral("5")},
        {&Recordset::FindNext, {}},
        {&Recordset::FindPrevious, QStringLiteral("3")},
        {&Recordset::FindPrevious, QStringLiteral("1")},
        {&Recordset::FindPrevious, {}},
        {&Recordset::FindLast, QStringLiteral("5")},
    };
    for (const Step& step : steps) {
        const QString before = number(*rs);
        ((*rs).*step.find)(startsWithA);
        EXPECT_EQ(rs->NoMatch(), step.expected.isEmpty());
        // A find without a match leaves the current row as it was: the fourth step stays on 5, so
        // the FindPrevious after it reaches 3.
        EXPECT_EQ(number(*rs), step.expected.isEmpty() ? before : step.expected);
    }
    rs->FindFirst(QStringLiteral("Ort = 'Nirgendwo'"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(number(*rs), QStringLiteral("5"));
    // An unknown field in the criteria is an error and not just a search without a match.
    expectDbError(err::InvalidCriteria, [&] { rs->FindFirst(QStringLiteral("[Fehlt] = 1")); });
    // From BOF FindNext starts at the first row; a new row is found once written.
    rs->MoveFirst();
    rs->MovePrevious();
    rs->FindNext(startsWithA);
    EXPECT_EQ(number(*rs), QStringLiteral("1"));
    rs->AddNew();
    rs->setField(0, QStringLiteral("6"));
    rs->setField(1, QStringLiteral("Axel"));
    rs->Update();
    // The appended row is searched as well, without Requery, and being the last one it comes
    // before row 5 from the end.
    rs->FindLast(startsWithA);
    EXPECT_EQ(number(*rs), QStringLiteral("6"));
}

TEST_F(RecordsetTest, SeeksWithEachComparison)
{
    addRows({QStringLiteral("Abel"), QStringLiteral("Bauer"), QStringLiteral("Bauer"),
             QStringLiteral("Müller"), QStringLiteral("Zander")});
    auto rs = db.openTable(QStringLiteral("Kunden_Tabelle"));
    // Seek compares keys with the fields of the current index, so it fails until one is set.
    expectDbError(err::NoCurrentIndex, [&] { rs->Seek(QStringLiteral("="), {QStringLiteral("Abel")}); });
    expectDbError(err::ItemNotFound, [&] { rs->setIndex(QStringLiteral("Fehlt_Index")); });
    rs->setIndex(QStringLiteral("name_index"));
    // A comparison with its key, tried on the names Abel (1), Bauer (2 and 3), Müller (4) and
    // Zander (5).
    struct Case {
        const char* op;
        QString key;
        QString expected; // Nummer of the row found; empty: no match
    };
    // Among equal keys "=" and ">=" stop at the first row, here 2, and "<=" at the last, here 3.
    // ">" passes both and reaches 4; "<" goes before both to 1. Case and umlauts do not count, so
    // "MULLER" finds Müller. "Ab" sorts before Abel, so "<=" finds nothing there, and likewise
    // "Zz" lies behind Zander.
    const Case cases[] = {
        {"=", QStringLiteral("Müller"), QStringLiteral("4")},
        {"=", QStringLiteral("MULLER"), QStringLiteral("4")},
        {"=", QStringLiteral("Bauer"), QStringLiteral("2")},
        {"=", QStringLiteral("Kaiser"), {}},
        {">=", QStringLiteral("Bauer"), QStringLiteral("2")},
        {">=", QStringLiteral("C"), QStringLiteral("4")},
        {">=", QStringLiteral("Zz"), {}},
        {">", QStringLiteral("Bauer"), QStringLiteral("4")},
        {">", QStringLiteral("Zander"), {}},
        {"<=", QStringLiteral("Bauer"), QStringLiteral("3")},
        {"<=", QStringLiteral("Ab"), {}},
        {"<", QStringLiteral("Bauer"), QStringLiteral("1")},
        {"<", QStringLiteral("Abel"), {}},
        {"<", QStringLiteral("zzz"), QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        rs->MoveLast();
        rs->MovePrevious(); // row 4 current before each seek
        rs->Seek(QLatin1String(c.op), {c.key});
        SCOPED_TRACE(std::string(c.op) + " " + c.key.toStdString());
        // Row 4 is both the start and the answer of some cases, so the number alone could not tell
        // a hit from a miss.
        EXPECT_EQ(rs->NoMatch(), c.expected.isEmpty());
        EXPECT_EQ(number(*rs), c.expected.isEmpty() ? QStringLiteral("4") : c.expected);
    }
    // Leading field of a two-field index whose second field descends.
    rs->setIndex(QStringLiteral("Name_Nummer_Index"));
    // The two rows named Bauer come as 3 and 2 now, as Nummer descends within the same name.
    EXPECT_EQ(numbers(*rs), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"),
                                         QStringLiteral("4"), QStringLiteral("5")}));
    // Fewer keys than the index has fields are allowed: the first row in index order with this
    // name is found, which is 3 here and was 2 in the index on Name alone.
    rs->Seek(QStringLiteral("="), {QStringLiteral("bauer")});
    EXPECT_EQ(number(*rs), QStringLiteral("3"));
    rs->Seek(QStringLiteral("="), {QStringLiteral("Bauer"), QStringLiteral("2")});
    EXPECT_EQ(number(*rs), QStringLiteral("2"));
}

TEST_F(RecordsetTest, TableRecordsetKeepsIndexOrderWhenRowsAreAddedOrEdited)
{
    addRows({QStringLiteral("Berta"), QStringLiteral("Dora")});
    auto rs = db.openTable(QStringLiteral("Kunden_Tabelle"));
    rs->setIndex(QStringLiteral("Name_Index"));
    // Cäsar belongs between Berta and Dora; the record set takes the place from the index and does
    // not append the row as a dynaset does.
    rs->AddNew();
    rs->setField(0, QStringLiteral("3"));
    rs->setField(1, QStringLiteral("Cäsar"));
    rs->Update();
    EXPECT_EQ(number(*rs), QStringLiteral("1")); // still current
    rs->Seek(QStringLiteral("="), {QStringLiteral("Dora")});
    rs->Edit();
    rs->setField(1, QStringLiteral("Anton"));
    rs->Update();
    // The edit moved the row from the end of the index to its front, and it is still the current
    // one.
    EXPECT_EQ(number(*rs), QStringLiteral("2"));
    EXPECT_EQ(numbers(*rs), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    // Goes on from Berta (1) to Cäsar (3). Dora is no longer there, as that row is now called
    // Anton.
    rs->Seek(QStringLiteral(">"), {QStringLiteral("Berta")});
    EXPECT_EQ(number(*rs), QStringLiteral("3"));
}

TEST_F(RecordsetTest, DynasetsFilterAndSortByJetTextAndOverSelects)
{
    addRows({QStringLiteral("Eva"), QStringLiteral("Udo"), QStringLiteral("Ali"), QStringLiteral("Ömer")});
    // The comparison ignores case, so 'berlin' finds the rows in Berlin, Eva (1) and Ali (3).
    auto filtered = db.openDynaset(QStringLiteral("Kunden_Tabelle"), QStringLiteral("Ort = 'berlin'"),
                                   QStringLiteral("[Name]"));
    EXPECT_EQ(numbers(*filtered), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // A filter that cannot be parsed is reported at opening, not at the first move.
    expectDbError(err::InvalidCriteria,
                  [&] { db.openDynaset(QStringLiteral("Kunden_Tabelle"), QStringLiteral("Name = ")); });
    expectDbError(err::TableNotFound, [&] { db.openDynaset(QStringLiteral("Fehlt_Tabelle")); });

    // A SELECT over one table stays editable.
    auto select =
        db.openDynaset(QStringLiteral("SELECT Nummer, Name AS Vorname FROM Kunden_Tabelle WHERE Anzahl > ? "
                                      "ORDER BY Name DESC"),
                       {}, {}, {1});
    // The parameter 1 leaves the rows 2, 3 and 4. Downwards by name they are Udo, Ömer and Ali,
    // with Ö sorted as O.
    EXPECT_EQ(numbers(*select), (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3")}));
    select->MoveFirst();
    select->Edit();
    // The field is set by the alias of the SELECT, and the value must reach the column Name behind
    // it.
    select->setField(QStringLiteral("Vorname"), QStringLiteral("Otto"));
    select->Update();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Name FROM Kunden_Tabelle WHERE Nummer = '2'")).toString(),
              QStringLiteral("Otto"));
    // Filter and sort order may use the alias too. Udo is called Otto by now, so 'O*' matches Ömer
    // and Otto, and Ali comes first.
    auto narrowed =
        db.openDynaset(QStringLiteral("SELECT Nummer, Name AS Vorname FROM Kunden_Tabelle"),
                       QStringLiteral("Vorname Like 'O*' Or Vorname = 'Ali'"), QStringLiteral("Vorname"));
    EXPECT_EQ(numbers(*narrowed),
              (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")}));

    // Grouped rows are a read-only copy that still sorts and finds.
    auto grouped = db.openDynaset(QStringLiteral("SELECT Ort, count(*) AS Anzahl, sum(Betrag) AS Summe "
                                                 "FROM Kunden_Tabelle GROUP BY Ort"),
                                  {}, QStringLiteral("Ort DESC"));
    ASSERT_EQ(grouped->RecordCount(), 2);
    EXPECT_EQ(grouped->field(QStringLiteral("Ort")).toString(), QStringLiteral("Köln"));
    EXPECT_EQ(grouped->field(QStringLiteral("Anzahl")).toInt(), 2);
    EXPECT_EQ(grouped->fieldType(1), FieldType::Long);
    // Köln has the rows 2 and 4, so 3.0 + 6.0 = 9.0. Berlin has 1.5 + 4.5 = 6.0.
    EXPECT_EQ(grouped->field(QStringLiteral("Summe")).toDouble(), 9.0);
    grouped->FindFirst(QStringLiteral("Ort = 'BERLIN'"));
    EXPECT_FALSE(grouped->NoMatch());
    EXPECT_EQ(grouped->field(QStringLiteral("Summe")).toDouble(), 6.0);
    expectDbError(err::ReadOnly, [&] { grouped->Edit(); });
    expectDbError(err::ReadOnly, [&] { grouped->AddNew(); });
}

TEST_F(RecordsetTest, SelectsOfTableRowsStayEditableOthersAreReadOnlyCopies)
{
    addRows({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    struct Case {
        const char* sql;
        long rows;
        bool editable;
    };
    // A row can be edited when it stands for one row of one table with plain columns; an alias, a
    // filter with a subselect or a sort order does not change that. Joins, DISTINCT, computed
    // columns, WITH, UNION and a subselect in FROM give copies. The join on Ort gives 2 * 2 rows
    // for Berlin and 1 for Köln, together 5.
    const Case cases[] = {
        {"SELECT * FROM Kunden_Tabelle WHERE Anzahl > 0", 3, true},
        {"select k.Nummer, k.Name from Kunden_Tabelle AS k order by k.Name desc", 3, true},
        {"SELECT Nummer FROM Kunden_Tabelle WHERE Nummer IN (SELECT Nummer FROM Kunden_Tabelle WHERE Anzahl "
         "< 3)",
         2, true},
        {"SELECT * FROM (SELECT * FROM Kunden_Tabelle)", 3, false},
        {"SELECT a.Nummer FROM Kunden_Tabelle a, Kunden_Tabelle b", 9, false},
        {"SELECT a.Nummer FROM Kunden_Tabelle a JOIN Kunden_Tabelle b ON a.Ort = b.Ort", 5, false},
        {"SELECT DISTINCT Ort FROM Kunden_Tabelle", 2, false},
        {"SELECT Nummer, Betrag * 2 AS Doppelt FROM Kunden_Tabelle", 3, false},
        {"WITH x AS (SELECT * FROM Kunden_Tabelle) SELECT * FROM x", 3, false},
        {"SELECT Nummer FROM Kunden_Tabelle UNION ALL SELECT Nummer FROM Kunden_Tabelle", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = db.openDynaset(QString::fromUtf8(c.sql));
        EXPECT_EQ(rs->RecordCount(), c.rows);
        if (c.editable) {
            rs->Edit();
            // Writes the value that is there already, so the edit is tried without changing the
            // rows for the next case. The unique Nummer must not clash with itself.
            rs->setField(0, rs->field(0));
            rs->Update();
        } else {
            expectDbError(err::ReadOnly, [&] { rs->Edit(); });
        }
    }
}

TEST_F(RecordsetTest, RequeryShowsRowsWrittenElsewhere)
{
    addRows({QStringLiteral("A")});
    auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"));
    addRows({QStringLiteral("B")});
    // Even a row written through the same connection stays out of an open dynaset until Requery.
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 2);
    // Requery starts again at the first row.
    EXPECT_EQ(number(*rs), QStringLiteral("1"));
}

} // namespace
} // namespace zv::db
