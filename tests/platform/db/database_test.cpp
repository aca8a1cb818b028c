/*
 * Checks the Database class on files of its own: what opening and creating refuse, how tables and
 * indexes are made and read back, how values are stored, and what transactions, read scopes,
 * compacting and scripts leave behind. Most tests start from the table of customers(), made anew
 * by SetUp, fill it through insertName or SQL, and read it again with query, scalar or count.
 * Where locks or the view of another program matter, a second Database on the same path plays that
 * program. Refusals are compared by their error number, often followed by a look at the rows to
 * show what was kept.
 */
#include "db_test_support.h"

#include "platform/db/database/read_scope.h"
#include "platform/db/recordset/recordset.h"
#include "support/local_zone.h"
#include <QDateTime>
#include <QFile>
#include <ctime>
#include <sqlite3.h>
#include <tuple>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;

// The tests lean on details of this table. Name_Firma holds just 5 characters, so short names
// reach its limit; the index on Kundennummer is unique, so a repeated number raises DuplicateKey;
// and the order of the fields matters to the INSERT without a column list in ValuesKeepTheirTypes.
TableDef customers()
{
    return {QStringLiteral("Kunden_Tabelle"),
            {{QStringLiteral("Kundennummer"), FieldType::Text, 15},
             {QStringLiteral("Name_Firma"), FieldType::Text, 5},
             {QStringLiteral("Anzahl"), FieldType::Integer, 0},
             {QStringLiteral("Umsatz"), FieldType::Double, 0},
             {QStringLiteral("Datum"), FieldType::Date, 0},
             {QStringLiteral("Bemerkung"), FieldType::Memo, 0}},
            {{QStringLiteral("Kundennummer_Index"), QStringLiteral("Kundennummer"), true},
             {QStringLiteral("Name_Index"), QStringLiteral("Name_Firma"), false}}};
}

class DatabaseTest : public DatabaseFixture
{
  protected:
    void SetUp() override { db.createTable(customers()); }
    // Leaves the other four columns Null. The number must be new by the comparison of the unique
    // index, which ignores case and umlaut dots.
    void insertName(const QString& number, const QString& name)
    {
        db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES (?, ?)"),
                   {number, name});
    }
};

TEST(DatabaseFiles, OpenAndCreateRefuseWhatIsNoDatabaseOfOurs)
{
    zv::test::TempFolder folder;
    // Opening is not creating: a missing file is an error.
    expectDbError(err::FileNotFound, [&] { Database::open(folder.file(QStringLiteral("fehlt.mdb"))); });
    QByteArray jet(2048, '\0');
    // The length is given because the first byte is zero and would end a C string at once: 4 bytes
    // and the 15 characters of the name make 19.
    jet.replace(0, 19, QByteArray("\0\1\0\0Standard Jet DB", 19));
    const QString fakeJet = folder.write(QStringLiteral("alt.mdb"), jet);
    const QString garbage = folder.write(QStringLiteral("muell.mdb"), QByteArray(4096, 'x'));
    // SQLite by itself takes a file of no bytes for a new, empty database, so the refusal expected
    // here has to come from Database.
    const QString empty = folder.write(QStringLiteral("leer.mdb"), QByteArray());
    // Right header, broken rest: SQLite itself must notice at once.
    QByteArray brokenBody("SQLite format 3\0", 16);
    // 16 bytes of header and these 4080 make 4096.
    brokenBody += QByteArray(4080, '\x7f');
    const QString broken = folder.write(QStringLiteral("kaputt.mdb"), brokenBody);
    for (const QString& path : {fakeJet, garbage, empty, broken})
        expectDbError(err::UnrecognizedFormat, [&] { Database::open(path); });

    const QString path = folder.file(QStringLiteral("neu.mdb"));
    {
        // The block ends the connection at once, so the checks below meet a closed file.
        Database created = Database::create(path);
    }
    expectDbError(err::DatabaseExists, [&] { Database::create(path); });
    // Creating is refused for a file that exists, even if it is no database that could be opened.
    expectDbError(err::DatabaseExists, [&] { Database::create(fakeJet); });
    QFile jetFile(fakeJet);
    ASSERT_TRUE(jetFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(jetFile.readAll(), jet);        // never overwritten
    Database reopened = Database::open(path); // a new file without tables is still a database
    EXPECT_TRUE(reopened.tableNames().isEmpty());
}

// The check at every opening tells from one reading of the schema whether ensureExtraIndex would
// change anything: an index of our own in place in its shape (names without regard to case, made
// by this version or by another statement of the same shape), or one whose table is missing,
// counts as in place; another shape, another uniqueness, a missing index or only a schema index of
// that name does not.
TEST_F(DatabaseTest, ExtraIndexesInPlaceAnswersAsEnsuringThemWould)
{
    // The last argument makes these extra indexes, kept apart from those of the table's schema. A
    // minus before a field is part of the index's shape, so "Name_Firma;Anzahl" below counts as a
    // different index.
    db.createIndex(QStringLiteral("Kunden_Tabelle"),
                   {QStringLiteral("Suche_Index"), QStringLiteral("Name_Firma;-Anzahl"), false}, true);
    db.createIndex(QStringLiteral("Kunden_Tabelle"),
                   {QStringLiteral("Nummer_Index"), QStringLiteral("Kundennummer"), true}, true);
    // Made by plain SQL in lower case, under the name that an extra index Hand_Index of this table
    // has: zvx_, the table, two underscores, the index. The check must therefore go by the indexed
    // fields and not by the text of the statement.
    db.execute(
        QStringLiteral("create index zvx_Kunden_Tabelle__Hand_Index on Kunden_Tabelle (Datum, Name_Firma)"));
    struct Case {
        const char* name;
        const char* table;
        IndexDef index;
        bool inPlace;
    };
    const Case cases[] = {
        {"as made", "Kunden_Tabelle", {"Suche_Index", "Name_Firma;-Anzahl", false}, true},
        {"unique as made", "Kunden_Tabelle", {"Nummer_Index", "Kundennummer", true}, true},
        {"other case", "KUNDEN_tabelle", {"suche_INDEX", "name_firma; -ANZAHL", false}, true},
        {"missing table", "Fehlt_Tabelle", {"Suche_Index", "Name_Firma", false}, true},
        {"fewer fields", "Kunden_Tabelle", {"Suche_Index", "Name_Firma", false}, false},
        {"more fields", "Kunden_Tabelle", {"Suche_Index", "Name_Firma;-Anzahl;Datum", false}, false},
        {"other order", "Kunden_Tabelle", {"Suche_Index", "Name_Firma;Anzahl", false}, false},
        {"unique", "Kunden_Tabelle", {"Suche_Index", "Name_Firma;-Anzahl", true}, false},
        {"not unique", "Kunden_Tabelle", {"Nummer_Index", "Kundennummer", false}, false},
        {"missing index", "Kunden_Tabelle", {"Datum_Index", "Datum", false}, false},
        {"a schema index only", "Kunden_Tabelle", {"Name_Index", "Name_Firma", false}, false},
        {"made otherwise", "Kunden_Tabelle", {"Hand_Index", "Datum;Name_Firma", false}, true},
        {"made otherwise, other fields", "Kunden_Tabelle", {"Hand_Index", "Datum", false}, false},
        {"made otherwise, unique", "Kunden_Tabelle", {"Hand_Index", "Datum;Name_Firma", true}, false},
    };
    std::vector<std::pair<QString, IndexDef>> all;
    bool allInPlace = true;
    for (const Case& c : cases) {
        const std::pair<QString, IndexDef> wanted{QString::fromLatin1(c.table), c.index};
        EXPECT_EQ(db.extraIndexesInPlace({wanted}), c.inPlace) << c.name;
        all.push_back(wanted);
        allInPlace = allInPlace && c.inPlace;
        // A list is in place only if each of its entries is. The answer stays true for the first
        // four cases, turns false with "fewer fields" and remains so, even when later entries are
        // in place by themselves.
        EXPECT_EQ(db.extraIndexesInPlace(all), allInPlace) << c.name;
    }
    // What ensuring changes, the check then finds in place.
    for (const Case& c : cases) {
        if (c.inPlace)
            continue;
        const std::pair<QString, IndexDef> wanted{QString::fromLatin1(c.table), c.index};
        // The result true says that something was changed. The cases build on each other:
        // Suche_Index is replaced four times here, each time by a shape that differs from the one
        // before, so a new case must not repeat the shape its predecessor left. The table is
        // empty, so the unique ones find no duplicates.
        EXPECT_TRUE(db.ensureExtraIndex(wanted.first, wanted.second)) << c.name;
        EXPECT_TRUE(db.extraIndexesInPlace({wanted})) << c.name;
    }
}

TEST_F(DatabaseTest, TextOfItsSizeFitsOneMoreFailsAndWritesNothing)
{
    struct Case {
        QString name;
        bool fits;
    };
    const Case cases[] = {{QStringLiteral("Abcde"), true},
                          {QStringLiteral("Äöüßé"), true}, // characters, not bytes
                          {QStringLiteral("Abcdef"), false},
                          {QStringLiteral("Äöüßéx"), false}};
    int number = 0;
    for (const Case& c : cases) {
        const QString key = QString::number(++number);
        if (c.fits) {
            insertName(key, c.name);
            EXPECT_EQ(
                db.scalar(QStringLiteral("SELECT Name_Firma FROM Kunden_Tabelle WHERE Kundennummer = ?"),
                          {key})
                    .toString(),
                c.name);
        } else {
            // The value is one character too long, so the whole row is refused, and the count
            // below finds no row under its key.
            expectDbError(err::FieldTooSmall, [&] { insertName(key, c.name); });
            EXPECT_EQ(
                db.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle WHERE Kundennummer = ?"), {key})
                    .toInt(),
                0);
        }
    }
    // Updates are checked as well, and a failing multi-row update changes no row at all.
    expectDbError(err::FieldTooSmall, [&] {
        // Both stored names have 5 characters already, so one more makes 6 and breaks the limit.
        db.execute(QStringLiteral("UPDATE Kunden_Tabelle SET Name_Firma = Name_Firma || 'x'"));
    });
    // length counts characters, not bytes, so the name with umlauts counts as 5 as well and both
    // rows are found unchanged.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle WHERE length(Name_Firma) = 5")).toInt(),
        2);
}

TEST_F(DatabaseTest, EmptyTextIsStoredAsNull)
{
    // A null QString and an empty one are different to Qt, but both must arrive as Null.
    insertName(QStringLiteral("1"), QString());
    insertName(QStringLiteral("2"), QStringLiteral(""));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle WHERE Name_Firma IS NULL")).toInt(), 2);
    const std::vector<Row> rows =
        db.query(QStringLiteral("SELECT Kundennummer, Name_Firma FROM Kunden_Tabelle ORDER BY Kundennummer"));
    ASSERT_EQ(rows.size(), 2u);
    // A column is found by its name without regard to case, or by its position counted from 0.
    EXPECT_TRUE(rows[0].value(QStringLiteral("name_firma")).isNull());
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("1"));
}

TEST_F(DatabaseTest, NullValuesOfEveryKindAreStoredAsNull)
{
    // These are null in different ways. The variants made from a QMetaType have a type but no
    // value, while the last two do hold a value, an empty string and an invalid date. In Qt 6
    // QVariant::isNull is false for those two, so a test of the variant alone would not catch
    // them.
    const std::vector<QVariant> nulls = {QVariant(),
                                         QVariant(QMetaType::fromType<int>()),
                                         QVariant(QMetaType::fromType<qlonglong>()),
                                         QVariant(QMetaType::fromType<double>()),
                                         QVariant(QMetaType::fromType<QString>()),
                                         QVariant(QMetaType::fromType<QDate>()),
                                         QVariant(QMetaType::fromType<QDateTime>()),
                                         QVariant::fromValue(nullptr),
                                         QVariant(QString()),
                                         QVariant(QDate())};
    // Each null goes into a number column and a text column at once, as the two have different
    // rules.
    for (std::size_t i = 0; i < nulls.size(); ++i)
        db.execute(
            QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Anzahl, Bemerkung) VALUES (?, ?, ?)"),
            {QString::number(i), nulls[i], nulls[i]});
    EXPECT_EQ(db.scalar(QStringLiteral(
                            "SELECT count(*) FROM Kunden_Tabelle WHERE Anzahl IS NULL AND Bemerkung IS NULL"))
                  .toInt(),
              int(nulls.size()));
}

TEST_F(DatabaseTest, UniqueIndexIgnoresCaseAndUmlauts)
{
    struct Case {
        QString first;
        QString second;
        bool collide;
    };
    // The comparison drops the dots and the case, so ü equals u, and it takes ß as ss. It does not
    // know the spelling ue for ü: Müller and Mueller are two customers.
    const Case cases[] = {
        {QStringLiteral("Müller"), QStringLiteral("MÜLLER"), true},
        {QStringLiteral("Müller"), QStringLiteral("Muller"), true},
        {QStringLiteral("Straße"), QStringLiteral("STRASSE"), true},
        {QStringLiteral("Müller"), QStringLiteral("Mueller"), false},
        {QStringLiteral("K-1"), QStringLiteral("K-2"), false},
    };
    for (const Case& c : cases) {
        // Each pair needs an empty table, or Müller of the second case would already collide with
        // that of the first.
        db.execute(QStringLiteral("DELETE FROM Kunden_Tabelle"));
        insertName(c.first, QStringLiteral("x"));
        if (c.collide)
            expectDbError(err::DuplicateKey, [&] { insertName(c.second, QStringLiteral("y")); });
        else
            insertName(c.second, QStringLiteral("y"));
        // After a collision only the first row is there.
        EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), c.collide ? 1 : 2) << c.second.toStdString();
    }
}

TEST_F(DatabaseTest, TextColumnsSortAndCompareInGermanOrder)
{
    const QStringList inserted = {QStringLiteral("Zeh"),  QStringLiteral("öl"),  QStringLiteral("Abt"),
                                  QStringLiteral("Ähre"), QStringLiteral("oma"), QStringLiteral("Ute")};
    for (int i = 0; i < inserted.size(); ++i)
        insertName(QString::number(i), inserted.at(i));
    QStringList sorted;
    for (const Row& row :
         db.query(QStringLiteral("SELECT Name_Firma FROM Kunden_Tabelle ORDER BY Name_Firma")))
        sorted << row.value(0).toString();
    // An umlaut sorts as its base letter and case does not count: Ähre follows Abt because h comes
    // after b, and öl precedes oma because l comes before m. By character codes both umlauts would
    // stand at the end.
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Abt"), QStringLiteral("Ähre"), QStringLiteral("öl"),
                                   QStringLiteral("oma"), QStringLiteral("Ute"), QStringLiteral("Zeh")}));
    // The comparison follows the order of the column, so the name in capitals finds Ähre.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle WHERE Name_Firma = ?"),
                        {QStringLiteral("ÄHRE")})
                  .toInt(),
              1);
}

TEST_F(DatabaseTest, ValuesKeepTheirTypes)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(13, 45, 7));
    // Without a column list the six values go by the order of the fields in customers().
    db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle VALUES (?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("7"), QStringLiteral("Name"), 12, 2.5, moment, QStringLiteral("lang")});
    // Two values of another type than their column: a date without a time and a number given as
    // text.
    db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Datum, Anzahl) VALUES (?, ?, ?)"),
               {QStringLiteral("8"), QDate(2023, 1, 2), QStringLiteral("5")});
    const std::vector<Row> rows =
        db.query(QStringLiteral("SELECT * FROM Kunden_Tabelle ORDER BY Kundennummer"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Datum")).toDateTime(), moment);
    EXPECT_EQ(rows[0].value(QStringLiteral("Anzahl")).typeId(), QMetaType::Int);
    EXPECT_EQ(rows[0].value(QStringLiteral("Umsatz")).toDouble(), 2.5);
    // A date without a time comes back as midnight of that day.
    EXPECT_EQ(rows[1].value(QStringLiteral("Datum")).toDateTime(), QDateTime(QDate(2023, 1, 2), QTime(0, 0)));
    EXPECT_EQ(rows[1].value(QStringLiteral("Anzahl")).toInt(), 5); // integer affinity converts the text
    // typeof shows what is stored; toInt above would also turn a stored text into 5.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT typeof(Anzahl) FROM Kunden_Tabelle WHERE Kundennummer = '8'")),
              QStringLiteral("integer"));
}

TEST_F(DatabaseTest, StoredTimesReadBackAsStoredInAnyTimeZone)
{
    // The hour that summer time skips in Germany, and an ordinary winter time.
    db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Datum) VALUES ('1', ?), ('2', ?)"),
               {QStringLiteral("2024-03-31 02:30:00"), QStringLiteral("2024-01-15 23:59:59")});
    // In Berlin the clocks went from 02:00 to 03:00 on 31 March 2024, so 02:30 does not exist
    // there, and a reading as local time could move it. The values were bound as text, so no
    // QDateTime took part in the writing.
    const zv::test::LocalZone zone("Europe/Berlin");
    const std::vector<Row> rows =
        db.query(QStringLiteral("SELECT Datum FROM Kunden_Tabelle ORDER BY Kundennummer"));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [row, date, time] : {std::tuple{0, QDate(2024, 3, 31), QTime(2, 30)},
                                          std::tuple{1, QDate(2024, 1, 15), QTime(23, 59, 59)}}) {
        const QVariant value = rows[std::size_t(row)].value(0);
        ASSERT_EQ(value.typeId(), QMetaType::QDateTime) << row;
        EXPECT_EQ(value.toDateTime().date(), date);
        EXPECT_EQ(value.toDateTime().time(), time);
    }
}

TEST_F(DatabaseTest, TableInfoReadsTheDefinitionBack)
{
    // Integer and Double are given sizes, and one index names its field in lower case, to show
    // below what the definition read back does not keep.
    const TableDef all{QStringLiteral("Alle_Tabelle"),
                       {{QStringLiteral("Klein"), FieldType::Integer, 1},
                        {QStringLiteral("Lang"), FieldType::Long, 0},
                        {QStringLiteral("Zahl"), FieldType::Double, 10},
                        {QStringLiteral("Tag"), FieldType::Date, 0},
                        {QStringLiteral("Grösse"), FieldType::Text, 25},
                        {QStringLiteral("Notiz"), FieldType::Memo, 0}},
                       {{QStringLiteral("Statistik_Index"), QStringLiteral("-Zahl;Grösse"), false},
                        {QStringLiteral("Bezeichnung_Index"), QStringLiteral("grösse"), true},
                        {QStringLiteral("Tag_Index"), QStringLiteral("Tag;-Klein;Lang"), false}}};
    db.createTable(all);
    db.createIndex(QStringLiteral("alle_tabelle"), {QStringLiteral("Sort_Index"), QStringLiteral("Notiz")},
                   true);

    const TableInfo info = db.tableInfo(QStringLiteral("ALLE_TABELLE"));
    EXPECT_EQ(info.name, all.name);
    ASSERT_EQ(info.fields.size(), all.fields.size());
    for (std::size_t i = 0; i < all.fields.size(); ++i) {
        EXPECT_EQ(info.fields[i].name, all.fields[i].name);
        EXPECT_EQ(info.fields[i].type, all.fields[i].type);
        // Only text keeps its size: the 1 of Klein and the 10 of Zahl come back as 0.
        EXPECT_EQ(info.fields[i].size, all.fields[i].type == FieldType::Text ? all.fields[i].size : 0);
    }
    // The fields alone, as a print reads them, whatever the case of the table's name.
    const std::vector<FieldDef> fields = db.tableFields(QStringLiteral("alle_TABELLE"));
    ASSERT_EQ(fields.size(), all.fields.size());
    for (std::size_t i = 0; i < all.fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, all.fields[i].name);
        EXPECT_EQ(fields[i].type, all.fields[i].type);
    }
    ASSERT_EQ(info.indexes.size(), 3u); // the extra index is not part of the schema
    // The indexes come in the order of their definition. A field is named as its column is
    // spelled, so "grösse" comes back as "Grösse".
    const IndexDef expected[] = {{QStringLiteral("Statistik_Index"), QStringLiteral("-Zahl;Grösse"), false},
                                 {QStringLiteral("Bezeichnung_Index"), QStringLiteral("Grösse"), true},
                                 {QStringLiteral("Tag_Index"), QStringLiteral("Tag;-Klein;Lang"), false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(info.indexes[i].name, expected[i].name);
        EXPECT_EQ(info.indexes[i].fields, expected[i].fields);
        EXPECT_EQ(info.indexes[i].unique, expected[i].unique);
    }
    // The tables come in the order they were made; by the alphabet Alle_Tabelle would be first.
    EXPECT_EQ(db.tableNames(),
              (QStringList{QStringLiteral("Kunden_Tabelle"), QStringLiteral("Alle_Tabelle")}));
    EXPECT_EQ(db.sqliteIndexName(QStringLiteral("alle_tabelle"), QStringLiteral("BEZEICHNUNG_index")),
              QStringLiteral("Alle_Tabelle__Bezeichnung_Index"));
}

TEST_F(DatabaseTest, SchemaErrors)
{
    expectDbError(err::ItemNotFound, [&] { db.tableInfo(QStringLiteral("Fehlt_Tabelle")); });
    expectDbError(err::ItemNotFound, [&] { db.tableFields(QStringLiteral("Fehlt_Tabelle")); });
    expectDbError(err::ItemNotFound, [&] {
        db.sqliteIndexName(QStringLiteral("Kunden_Tabelle"), QStringLiteral("Fehlt_Index"));
    });
    expectDbError(err::TableExists, [&] { db.createTable(customers()); });
    // A name that could break out of the quotes in SQL is refused, not escaped. The field name
    // with a space below is treated the same.
    expectDbError(err::InvalidName, [&] {
        db.createTable(
            {QStringLiteral("Böse\"; DROP TABLE x; --"), {{QStringLiteral("a"), FieldType::Long, 0}}, {}});
    });
    expectDbError(err::InvalidName, [&] {
        db.createTable({QStringLiteral("Gut_Tabelle"), {{QStringLiteral("a b"), FieldType::Long, 0}}, {}});
    });
    // The refusal of one field leaves no table behind.
    EXPECT_FALSE(db.tableExists(QStringLiteral("Gut_Tabelle")));
    expectDbError(err::ItemNotFound, [&] {
        db.createIndex(QStringLiteral("Kunden_Tabelle"),
                       {QStringLiteral("X_Index"), QStringLiteral("Fehlt")});
    });
    // Differs from the existing Name_Index only in case, which does not make it a new name.
    expectDbError(err::IndexExists, [&] {
        db.createIndex(QStringLiteral("Kunden_Tabelle"),
                       {QStringLiteral("name_index"), QStringLiteral("Anzahl")});
    });
    // The same original name may stand in another table.
    db.createTable({QStringLiteral("Lieferanten_Tabelle"),
                    {{QStringLiteral("Name_Firma"), FieldType::Text, 30}},
                    {{QStringLiteral("Name_Index"), QStringLiteral("Name_Firma")}}});
    // SQLite keeps index names unique in the whole file, so two tables can each have a Name_Index
    // only because the stored name starts with the table, as in Alle_Tabelle__Bezeichnung_Index.
    EXPECT_EQ(db.tableInfo(QStringLiteral("Lieferanten_Tabelle")).indexes.size(), 1u);
}

TEST_F(DatabaseTest, TransactionsRollBackUnlessCommittedAndNest)
{
    {
        Transaction outer(db);
        insertName(QStringLiteral("1"), QStringLiteral("a"));
        {
            Transaction inner(db);
            insertName(QStringLiteral("2"), QStringLiteral("b"));
        } // rolled back: only row 2 goes
        {
            Transaction inner(db);
            insertName(QStringLiteral("3"), QStringLiteral("c"));
            // An inner commit only hands row 3 to the outer transaction; it lasts because the
            // outer one commits too.
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(Kundennummer) FROM Kunden_Tabelle")).toString(),
              QStringLiteral("1,3"));
    try {
        Transaction transaction(db);
        insertName(QStringLiteral("4"), QStringLiteral("d"));
        insertName(QStringLiteral("1"), QStringLiteral("e")); // duplicate: throws, the guard rolls back row 4
        transaction.commit();
        // Reached only if the duplicate was stored. Otherwise the exception leaves the block, and
        // the transaction is rolled back before the catch runs.
        FAIL() << "duplicate accepted";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), err::DuplicateKey);
    }
    // Rows 1 and 3 from above; row 4 went with the failed transaction.
    EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 2);
}

TEST_F(DatabaseTest, ReadsOfAScopeShareOneReadAndLeaveNoTransactionOpen)
{
    insertName(QStringLiteral("1"), QStringLiteral("a"));
    // SQLite reports autocommit as 0 while a transaction is open, so this asks the connection
    // itself and not the guards of the program.
    const auto inTransaction = [&] { return sqlite3_get_autocommit(db.handle()) == 0; };
    Database other = Database::open(db.path());
    {
        const ReadScope reads(db);
        EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 1);
        EXPECT_TRUE(inTransaction());
        // Another connection reads meanwhile.
        EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 1);
        auto rs = db.openDynaset(QStringLiteral("Kunden_Tabelle"), {}, QStringLiteral("Name_Firma"));
        EXPECT_EQ(rs->RecordCount(), 1);
    }
    EXPECT_FALSE(inTransaction());
    // The record sets' own scopes leave nothing open, also when the opening fails.
    db.openDynaset(QStringLiteral("Kunden_Tabelle"), QStringLiteral("Kundennummer = '1'"));
    db.openTable(QStringLiteral("Kunden_Tabelle"));
    // A wrong criterion and a missing table fail during the opening, where a read left open would
    // be easy to miss, as no record set exists to close it.
    expectDbError(err::InvalidCriteria,
                  [&] { db.openDynaset(QStringLiteral("Kunden_Tabelle"), QStringLiteral("Fehlt = 1")); });
    expectDbError(err::TableNotFound, [&] { db.openTable(QStringLiteral("Fehlt_Tabelle")); });
    EXPECT_FALSE(inTransaction());
    other.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer) VALUES ('2')"));

    // Inside a transaction the scope is part of it: it ends nothing, and the transaction's rows
    // are kept or rolled back with it.
    {
        Transaction transaction(db);
        insertName(QStringLiteral("3"), QStringLiteral("c"));
        {
            const ReadScope reads(db);
            // Row 1, row 2 of the other connection, and row 3, which is not committed yet.
            EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 3);
        }
        EXPECT_TRUE(inTransaction());
        // Written after the scope has ended. If the scope had closed the transaction, this row
        // would stand on its own and survive the rollback.
        insertName(QStringLiteral("4"), QStringLiteral("d"));
    }
    EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 2);
    // A write that slips into a scope is kept when the scope ends.
    {
        const ReadScope reads(db);
        insertName(QStringLiteral("5"), QStringLiteral("e"));
    }
    EXPECT_FALSE(inTransaction());
    // Rows 1, 2 and 5. The other connection counts them, so row 5 is committed and not merely
    // visible to its writer.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 3);
}

TEST_F(DatabaseTest, AWritingTransactionHasTheLargerCacheUntilItEnds)
{
    // SQLite compiles the pragma anew at each run: the size of the moment.
    const auto cacheSize = [this] { return db.scalar(QStringLiteral("PRAGMA cache_size")).toInt(); };
    // SQLite reads a negative cache_size as KiB and a positive one as pages, hence the minus
    // signs.
    const int own = -Database::kCacheSizeKiB;
    const int writing = -Database::kWritingCacheSizeKiB;
    EXPECT_EQ(cacheSize(), own);
    {
        Transaction outer(db);
        EXPECT_EQ(cacheSize(), writing);
        {
            Transaction inner(db);
            EXPECT_EQ(cacheSize(), writing);
            inner.commit();
        }
        // The end of an inner transaction does not give the cache back; only the outermost one
        // does.
        EXPECT_EQ(cacheSize(), writing);
        outer.commit();
    }
    EXPECT_EQ(cacheSize(), own);
    {
        Transaction rolledBack(db);
        insertName(QStringLiteral("1"), QStringLiteral("a"));
    }
    // A rollback must restore the size as a commit does, and so must the exception further down.
    EXPECT_EQ(cacheSize(), own);
    EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 0);
    try {
        Transaction failed(db);
        insertName(QStringLiteral("1"), QStringLiteral("a"));
        insertName(QStringLiteral("1"), QStringLiteral("b")); // duplicate
        failed.commit();
        FAIL() << "duplicate accepted";
    } catch (const DbError&) {
    }
    EXPECT_EQ(cacheSize(), own);
    // A size the caller chose is the caller's: a transaction keeps it.
    ASSERT_EQ(sqlite3_exec(db.handle(), "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Transaction transaction(db);
        // 65536 KiB are 64 MiB, set directly on the handle. A transaction must therefore look at
        // the present size and not simply set its own at the start and the usual one at the end.
        EXPECT_EQ(cacheSize(), -65536);
        transaction.commit();
    }
    EXPECT_EQ(cacheSize(), -65536);
}

// A transaction that writes only the connection's own temporary tables (a work table filled from
// the file) takes no writer's lock on the file: while it lasts another program begins to write. Its
// rows are kept when it commits and are as before when it does not; inside a transaction of the file
// it is a part of that one; the connection's cache keeps its size.
TEST_F(DatabaseTest, ATransactionOfTheConnectionsOwnTablesLeavesTheFileToOthers)
{
    insertName(QStringLiteral("1"), QStringLiteral("a"));
    db.execute(QStringLiteral("CREATE TEMP TABLE Arbeit (Name TEXT)"));
    const auto work = [this] {
        // The inner SELECT sorts the names first, as group_concat promises no order by itself. For
        // an empty table it gives Null, which toString turns into an empty string.
        return db
            .scalar(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM Arbeit ORDER BY Name)"))
            .toString();
    };
    const auto empty = [this] { db.execute(QStringLiteral("DELETE FROM Arbeit")); };
    Database other = Database::open(db.path());
    sqlite3_busy_timeout(other.handle(), 0); // a lock the transaction held would refuse at once
    {
        Transaction transaction(db, Transaction::Writes::ConnectionTables);
        empty();
        // Reading a table of the file is allowed in such a transaction; only the rows it writes
        // must belong to the connection.
        db.execute(QStringLiteral("INSERT INTO Arbeit SELECT Name_Firma FROM Kunden_Tabelle"));
        // BEGIN IMMEDIATE asks for the writer's lock at once. With no waiting time it fails here
        // if the first connection holds that lock.
        other.execute(QStringLiteral("BEGIN IMMEDIATE"));
        other.execute(
            QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('2', 'b')"));
        // Takes back row 2, so the file still has the one customer.
        other.execute(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -Database::kCacheSizeKiB);
        transaction.commit();
    }
    EXPECT_EQ(work(), QStringLiteral("a"));
    {
        Transaction rolledBack(db, Transaction::Writes::ConnectionTables);
        // Ends without a commit, so the deletion is undone and the "a" of the first block is back.
        empty();
    }
    EXPECT_EQ(work(), QStringLiteral("a"));
    {
        Transaction outer(db);
        {
            // Within a transaction of the file this one has no end of its own: its commit leaves
            // the deletion in the hands of the outer transaction.
            Transaction inner(db, Transaction::Writes::ConnectionTables);
            empty();
            inner.commit();
        }
        EXPECT_EQ(work(), QString());
    } // not committed: the inner one's change goes with it
    EXPECT_EQ(work(), QStringLiteral("a"));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -Database::kCacheSizeKiB);
}

TEST_F(DatabaseTest, TextsAreStoredAsTheirUtf8RowAfterRowThroughOneStatement)
{
    // ä takes two bytes in UTF-8, so the text has 70004 characters and 140004 bytes, and a length
    // counted in characters would cut it.
    const QString longText = QString(70000, QChar(u'\u00e4')) + QStringLiteral("Ende");
    const QString insert =
        QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Bemerkung) VALUES (?, ?)");
    struct Case {
        QVariant value;
        QByteArray stored; // the UTF-8 bytes, empty for Null
    };
    // The order counts, as the rows go through one statement: short follows long, and a text
    // follows Null. The surrogates 0xD800 and 0xDBFF stand without a partner, and their expected
    // bytes are taken from toUtf8, so storing must agree with Qt's conversion. The text with a
    // zero character needs its length of 3 spelled out.
    const std::vector<Case> cases = {
        {QStringLiteral("Müller-Lüdenscheidt"), QStringLiteral("Müller-Lüdenscheidt").toUtf8()},
        {longText, longText.toUtf8()},
        {QStringLiteral("ab"), "ab"}, // short after long: nothing of the long text is left
        {QString::fromUtf16(u"Gr\u00fc\u00dfe \U0001F600"),
         QString::fromUtf16(u"Gr\u00fc\u00dfe \U0001F600").toUtf8()},
        {QString(QChar(0xD800)) + QStringLiteral("x"),
         (QString(QChar(0xD800)) + QStringLiteral("x")).toUtf8()},
        {QStringLiteral("x") + QChar(0xDBFF), (QStringLiteral("x") + QChar(0xDBFF)).toUtf8()},
        {QString::fromUtf16(u"a\u0000b", 3), QByteArray("a\0b", 3)},
        {QString(), QByteArray()},
        {QDate(2024, 2, 29), "2024-02-29 00:00:00"},
        {QStringLiteral("x"), "x"},
        {QVariant(12345), "12345"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        db.execute(insert, {QString::number(i), cases[i].value});
    // hex of the BLOB shows each stored byte, also those after a zero byte, where a text may seem
    // to end.
    const std::vector<Row> rows = db.query(QStringLiteral(
        "SELECT Kundennummer, hex(CAST(Bemerkung AS BLOB)), Bemerkung IS NULL FROM Kunden_Tabelle "
        "ORDER BY rowid"));
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].value(0).toString(), QString::number(i));
        // SQLite's hex writes capitals and Qt's toHex small letters.
        EXPECT_EQ(rows[i].value(1).toString().toLatin1(), cases[i].stored.toHex().toUpper());
        // Only the null QString has no expected bytes, so an empty stored value means Null here.
        EXPECT_EQ(rows[i].value(2).toInt(), cases[i].stored.isEmpty() ? 1 : 0);
    }
}

// One statement run again and again with the values of each run: a run with fewer values than the
// statement has parameters stores Null in the others, whatever an earlier run bound there (all of
// them, a long text, values of a run that failed); the same for a query.
TEST_F(DatabaseTest, ARunOfAStatementBindsOnlyItsOwnValues)
{
    const QString insert = QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Anzahl, "
                                          "Umsatz, Bemerkung) VALUES (?, ?, ?, ?, ?)");
    const QString longText = QString(70000, QLatin1Char('m'));
    struct Run {
        QVariantList values;
        int error; // 0: stored
    };
    // Full runs alternate with short ones, so that a value left from before would show. Run "2"
    // would otherwise get Abc, 3, 1.5 and Notiz from run "1", and run "6" the values of the
    // refused second "5". The run without values stores Null even as its number, which a unique
    // index in SQLite permits. "Zu lang" has 7 characters where 5 fit.
    const std::vector<Run> runs = {
        {{QStringLiteral("1"), QStringLiteral("Abc"), 3, 1.5, QStringLiteral("Notiz")}, 0},
        {{QStringLiteral("2")}, 0},
        {{QStringLiteral("3"), QStringLiteral("Def"), qlonglong(4), 2.5, longText}, 0},
        {{QStringLiteral("4"), QStringLiteral("Gh")}, 0},
        {{QStringLiteral("5"), QStringLiteral("Ij"), 5, 3.5, QStringLiteral("x")}, 0},
        {{QStringLiteral("5"), QStringLiteral("Kl"), 6, 4.5, QStringLiteral("y")}, err::DuplicateKey},
        {{QStringLiteral("6")}, 0},
        {{QStringLiteral("7"), QStringLiteral("Mn"), 7, 5.5, QStringLiteral("z")}, 0},
        {{QStringLiteral("8"), QVariant(), QVariant(), QVariant(), QVariant()}, 0},
        {{QStringLiteral("9"), QStringLiteral("Op"), 8, 6.5, QStringLiteral("w")}, 0},
        {{QStringLiteral("11"), QStringLiteral("Zu lang")}, err::FieldTooSmall},
        {{}, 0},
        {{QStringLiteral("10"), QStringLiteral("Qr"), 9}, 0},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        if (runs[i].error != 0)
            expectDbError(runs[i].error, [&] { db.execute(insert, runs[i].values); });
        else
            EXPECT_EQ(db.execute(insert, runs[i].values), 1);
    }
    const std::vector<Row> rows =
        db.query(QStringLiteral("SELECT Kundennummer, Name_Firma, Anzahl, Umsatz, Bemerkung, "
                                "Name_Firma IS NULL, Anzahl IS NULL, Umsatz IS NULL, Bemerkung IS NULL "
                                "FROM Kunden_Tabelle ORDER BY rowid"));
    // Refused runs leave no row, so the 13 runs give 11 rows, and the order by rowid matches the
    // order of the runs that succeeded.
    std::vector<QVariantList> expected;
    for (const Run& run : runs) {
        if (run.error == 0)
            expected.push_back(run.values);
    }
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].value(0).toString().toStdString());
        const QVariantList& values = expected[i];
        for (int column = 1; column < 5; ++column) {
            // QVariantList::value gives an invalid variant beyond the end of the list, so a value
            // left out is expected as Null just like one given as Null.
            const QVariant given = values.value(column);
            // Columns 1 to 4 hold the values and columns 5 to 8 tell whether they are Null, hence
            // the step of 4. The flags are needed because toString makes Null and empty text look
            // alike.
            EXPECT_EQ(rows[i].value(column + 4).toInt(), given.isNull() ? 1 : 0) << column;
            if (!given.isNull()) {
                EXPECT_EQ(rows[i].value(column).toString(), given.toString()) << column;
            }
        }
    }
    // IS is used because a comparison with = is not true for Null, and then a missing second value
    // would find no rows by it.
    const QString query =
        QStringLiteral("SELECT count(*) FROM Kunden_Tabelle WHERE Kundennummer = ? OR Anzahl IS ?");
    // Row 1 meets both conditions and counts once.
    EXPECT_EQ(db.scalar(query, {QStringLiteral("1"), 3}).toInt(), 1);
    // The missing value must be Null: 2, 4, 6, 8 and the row without values have no Anzahl. If the
    // 3 of the run before were still bound, the count would be 1.
    EXPECT_EQ(db.scalar(query, {QStringLiteral("1")}).toInt(), 6); // 1 and the five without a number
    // Rows 1 and 7, so the Null of the run before is gone as well.
    EXPECT_EQ(db.scalar(query, {QStringLiteral("1"), 7}).toInt(), 2);
}

TEST_F(DatabaseTest, CompactKeepsDataAndStaysOpen)
{
    for (int i = 0; i < 200; ++i)
        insertName(QString::number(i), QStringLiteral("N%1").arg(i % 7));
    // Deletes 100 of the 200 rows and leaves gaps in the row ids: number 0 had id 1 and is gone,
    // number 1 keeps id 2. Renumbering would turn "2:1" into "1:1", which the comparison of the
    // two lists would show.
    db.execute(QStringLiteral("DELETE FROM Kunden_Tabelle WHERE CAST(Kundennummer AS INTEGER) % 2 = 0"));
    const QString idsAndNumbers =
        QStringLiteral("SELECT group_concat(rowid || ':' || Kundennummer) FROM "
                       "(SELECT rowid, Kundennummer FROM Kunden_Tabelle ORDER BY rowid)");
    const QString before = db.scalar(idsAndNumbers).toString();
    db.compact();
    EXPECT_EQ(count(QStringLiteral("Kunden_Tabelle")), 100);
    // Row ids (bookmarks, the order of rows as added) survive: SQLite copies rows with their ids.
    EXPECT_EQ(db.scalar(idsAndNumbers).toString(), before);
    // The connection must still write after compacting; this is row 101.
    insertName(QStringLiteral("neu"), QStringLiteral("x"));
    const QString path = db.path();
    // Closed before it is opened again, so the last checks see what is in the file.
    db.close();
    Database reopened = Database::open(path);
    EXPECT_EQ(reopened.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 101);
    EXPECT_EQ(reopened.tableInfo(QStringLiteral("Kunden_Tabelle")).indexes.size(), 2u);
}

TEST_F(DatabaseTest, ExecuteRunsScriptsAndReportsChangedRows)
{
    // The result adds up both statements of the script: one row each makes 2.
    EXPECT_EQ(db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer) VALUES ('a'); "
                                        "INSERT INTO Kunden_Tabelle (Kundennummer) VALUES ('b');")),
              2);
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE Kunden_Tabelle SET Anzahl = ?"), {3}), 2);
    // No row at all gives an invalid variant, which isValid tells from a value that was read.
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT Kundennummer FROM Kunden_Tabelle WHERE 0")).isValid());
}

} // namespace
} // namespace zv::db
