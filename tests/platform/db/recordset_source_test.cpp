// What a record set opens for a source text: a table by its name in any case of its letters, or a
// SELECT when the text's first word is SELECT or WITH.
#include "db_test_support.h"
#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <vector>

namespace zv::db
{
namespace
{

using test::DatabaseFixture;
using test::expectDbError;

// One source text and the number of rows it must give. The tables hold 3, 1 and 2 rows, so a count
// that fits also tells that the right table was opened.
struct SourceCase {
    const char* source;
    int rows;
};

// GoogleTest finds this by argument-dependent lookup and then names a failing case by its text
// instead of the bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* out)
{
    *out << c.source;
}

class RecordsetSourceTest : public DatabaseFixture, public ::testing::WithParamInterface<SourceCase>
{
  protected:
    void SetUp() override
    {
        // Table names that begin like the words of a SELECT.
        for (const char* table : {"Select_Tabelle", "Withdrawal", "Währung_Tabelle"}) {
            // The names go through fromUtf8 because one of them has an umlaut.
            db.createTable({QString::fromUtf8(table), {{QStringLiteral("Nummer"), FieldType::Long, 0}}, {}});
        }
        for (int i = 1; i <= 3; ++i) {
            db.execute(QStringLiteral("INSERT INTO Select_Tabelle VALUES (?)"), {i});
        }
        db.execute(QStringLiteral("INSERT INTO Withdrawal VALUES (1)"));
        for (int i = 1; i <= 2; ++i) {
            db.execute(QStringLiteral("INSERT INTO \"Währung_Tabelle\" VALUES (?)"), {i});
        }
    }
};

TEST_P(RecordsetSourceTest, OpensTheTableOrTheSelectTheTextNames)
{
    const auto rs = db.openDynaset(QString::fromUtf8(GetParam().source));
    EXPECT_EQ(rs->RecordCount(), GetParam().rows);
}

// The first word decides, not the first letters: in "Select_Tabelle" the word goes on after
// "Select", so it is a table, while in "Select*" the star ends the word and a SELECT runs. White
// space before the word is skipped. "WÄHRUNG_TABELLE" needs more than SQLite's own comparison of
// names, which folds ASCII letters only. "Nummer > 1" leaves the rows 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Sources, RecordsetSourceTest,
    ::testing::Values(SourceCase{"Select_Tabelle", 3}, SourceCase{"select_tabelle", 3},
                      SourceCase{"Withdrawal", 1}, SourceCase{"WITHDRAWAL", 1},
                      SourceCase{"Währung_Tabelle", 2}, SourceCase{"WÄHRUNG_TABELLE", 2},
                      SourceCase{"SELECT * FROM Select_Tabelle WHERE Nummer > 1", 2},
                      SourceCase{"  \n\tselect Nummer FROM Withdrawal", 1},
                      SourceCase{"Select* FROM Select_Tabelle", 3},
                      SourceCase{"WITH t AS (SELECT Nummer FROM Select_Tabelle) SELECT * FROM t", 3}));

using RecordsetTableLookupTest = DatabaseFixture;

TEST_F(RecordsetTableLookupTest, ATableOpensWithItsFieldsInOrderAndEveryKindOfField)
{
    const std::vector<FieldDef> fields{
        {QStringLiteral("Klein"), FieldType::Integer, 0}, {QStringLiteral("Nummer"), FieldType::Long, 0},
        {QStringLiteral("Betrag"), FieldType::Double, 0}, {QStringLiteral("Datum"), FieldType::Date, 0},
        {QStringLiteral("Name"), FieldType::Text, 30},    {QStringLiteral("Notiz"), FieldType::Memo, 0}};
    db.createTable({QStringLiteral("Arten_Tabelle"), fields, {}});
    db.execute(
        QStringLiteral("INSERT INTO Arten_Tabelle VALUES (1, 2, 2.5, '2024-03-01 00:00:00', 'Ä', 'x')"));
    // Both ways of opening must describe the fields alike, and each gets the name in other letters
    // than those it was created with.
    std::unique_ptr<Recordset> opened[] = {db.openDynaset(QStringLiteral("arten_tabelle")),
                                           db.openTable(QStringLiteral("ARTEN_TABELLE"))};
    for (const auto& rs : opened) {
        // An assertion that ends the test, since the loop below indexes the expected fields by the
        // count of the record set.
        ASSERT_EQ(rs->fieldCount(), int(fields.size()));
        for (int i = 0; i < rs->fieldCount(); ++i) {
            EXPECT_EQ(rs->fieldName(i), fields[std::size_t(i)].name);
            EXPECT_EQ(rs->fieldType(i), fields[std::size_t(i)].type);
            if (fields[std::size_t(i)].type == FieldType::Text) {
                EXPECT_EQ(rs->fieldSize(i), 30);
            }
        }
        EXPECT_EQ(rs->field(QStringLiteral("Name")).toString(), QStringLiteral("Ä"));
        EXPECT_EQ(rs->field(QStringLiteral("Datum")).toDateTime().date(), QDate(2024, 3, 1));
    }
}

TEST_F(RecordsetTableLookupTest, ATableThatIsMissingOrInternalIsNotFound)
{
    // AUTOINCREMENT makes SQLite keep a table of its own, sqlite_sequence. It really exists then,
    // and must still be reported as not found.
    db.execute(QStringLiteral("CREATE TABLE Zaehler (Id INTEGER PRIMARY KEY AUTOINCREMENT)"));
    db.execute(QStringLiteral("INSERT INTO Zaehler DEFAULT VALUES"));
    // "Selectx" begins with SELECT but is a longer word, so it has to fail as an unknown table and
    // not as a faulty statement.
    for (const char* name : {"Fehlt_Tabelle", "sqlite_sequence", "Selectx"}) {
        expectDbError(err::TableNotFound, [&] { db.openDynaset(QString::fromUtf8(name)); });
    }
}

} // namespace
} // namespace zv::db
