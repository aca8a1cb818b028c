#include "platform/record/record_session.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace zv::record
{
namespace
{

// The rules of a small numbered-text window: the number and text to write, a counter kept beside
// the rows, and switches that make a check or a step of the write fail.
class NumberedTextRules : public RecordHooks
{
  public:
    int number = 0;
    QString text;
    bool refuse = false;
    std::function<void(db::Database&)> onWrite;
    std::function<void(db::Database&)> onDelete;

    std::optional<Refusal> checkRow() override { return refuse ? std::optional(Refusal{}) : std::nullopt; }
    void copyToRow(db::Recordset& row, bool) override
    {
        row.setField(0, number);
        row.setField(1, text);
    }
    void beforeWrite(db::Database& db, bool adding) override
    {
        if (adding)
            db.execute(QStringLiteral("UPDATE Zaehler SET Stand = Stand + 1"));
    }
    void afterWrite(db::Database& db) override
    {
        if (onWrite)
            onWrite(db);
    }
    void beforeDelete(db::Database& db, const db::Recordset&) override
    {
        if (onDelete)
            onDelete(db);
    }
};

class RecordSessionTest : public ::testing::Test
{
  protected:
    RecordSessionTest() : db(db::Database::create(folder.file("test.db")))
    {
        db.createTable({QStringLiteral("Art_Tabelle"),
                        {{QStringLiteral("Nummer"), db::FieldType::Integer},
                         {QStringLiteral("Art"), db::FieldType::Text, 30}},
                        {{QStringLiteral("Art_Index"), QStringLiteral("Nummer"), true}}});
        db.execute(QStringLiteral("CREATE TABLE Zaehler (Stand INTEGER)"));
        db.execute(QStringLiteral("INSERT INTO Zaehler VALUES (0)"));
    }

    void addRows(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            db.execute(QStringLiteral("INSERT INTO Art_Tabelle VALUES (?, ?)"),
                       {n, QStringLiteral("Art %1").arg(n)});
    }
    std::unique_ptr<RecordSession> open(SessionRules rules = {})
    {
        auto session = std::make_unique<RecordSession>(
            db, RecordSource{.table = QStringLiteral("Art_Tabelle"), .index = QStringLiteral("Art_Index")},
            hooks, rules, EditFlags{&adding, &editing, &bookmark, &searchMode});
        session->open();
        return session;
    }
    static int shown(RecordSession& session) { return session.recordset().field(0).toInt(); }
    long rows() const { return db.scalar(QStringLiteral("SELECT count(*) FROM Art_Tabelle")).toLongLong(); }
    int counter() const { return db.scalar(QStringLiteral("SELECT Stand FROM Zaehler")).toInt(); }

    zv::test::TempFolder folder;
    db::Database db;
    NumberedTextRules hooks;
    bool adding = false;
    bool editing = false;
    bool searchMode = false;
    QString bookmark;
};

TEST_F(RecordSessionTest, BrowsesInIndexOrderAndSaysWhereItEnds)
{
    addRows({30, 10, 20});
    auto session = open();
    EXPECT_EQ(shown(*session), 10);
    EXPECT_EQ(session->previous(), Outcome::Done); // before the first row
    EXPECT_FALSE(session->hasCurrentRow());
    EXPECT_EQ(session->previous(), Outcome::AtEnd);
    EXPECT_EQ(session->next(), Outcome::Done);
    EXPECT_EQ(shown(*session), 10);
    EXPECT_EQ(session->next(), Outcome::Done);
    EXPECT_EQ(session->next(), Outcome::Done);
    EXPECT_EQ(shown(*session), 30);
    EXPECT_EQ(session->next(), Outcome::Done); // past the last row
    EXPECT_FALSE(session->hasCurrentRow());
    EXPECT_EQ(session->next(), Outcome::AtEnd);
    EXPECT_EQ(session->first(), Outcome::Done);
    EXPECT_EQ(shown(*session), 10);
    EXPECT_EQ(session->last(), Outcome::Done);
    EXPECT_EQ(shown(*session), 30);
}

TEST_F(RecordSessionTest, AnEmptyTableHasNoRecordsAndNoCurrentRow)
{
    auto session = open();
    EXPECT_EQ(session->first(), Outcome::NoRecords);
    EXPECT_EQ(session->last(), Outcome::NoRecords);
    EXPECT_EQ(session->edit(), Outcome::NoCurrentRecord);
    EXPECT_EQ(session->remove(), Outcome::NoCurrentRecord);
    EXPECT_FALSE(editing);
}

TEST_F(RecordSessionTest, SearchModeStepsThroughTheMatchesAndEndsAfterTheLast)
{
    addRows({1, 2, 3, 4, 5});
    auto session = open();
    std::vector<bool> changes;
    session->setSearchModeObserver([&changes](bool on) { changes.push_back(on); });

    EXPECT_EQ(session->find(QStringLiteral("[Nummer] > 7")), Outcome::NotFound);
    EXPECT_EQ(shown(*session), 1);
    EXPECT_FALSE(searchMode);

    ASSERT_EQ(session->find(QStringLiteral("[Nummer] = 2 Or [Nummer] = 4")), Outcome::Done);
    EXPECT_TRUE(searchMode);
    EXPECT_EQ(shown(*session), 2);
    EXPECT_EQ(session->next(), Outcome::Done);
    EXPECT_EQ(shown(*session), 4);
    EXPECT_EQ(session->first(), Outcome::Done);
    EXPECT_EQ(shown(*session), 2);
    EXPECT_EQ(session->last(), Outcome::Done);
    EXPECT_EQ(shown(*session), 4);
    EXPECT_EQ(session->next(), Outcome::NoMoreMatches);
    EXPECT_FALSE(searchMode);
    EXPECT_EQ(shown(*session), 4);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(RecordSessionTest, AddEndsSearchModeAndSaveWritesRowAndCounterTogether)
{
    addRows({1, 2});
    auto session = open();
    ASSERT_EQ(session->find(QStringLiteral("[Nummer] = 2")), Outcome::Done);
    ASSERT_EQ(session->add(), Outcome::Done);
    EXPECT_FALSE(searchMode);
    EXPECT_TRUE(adding);
    EXPECT_EQ(bookmark.isEmpty(), false);
    hooks.number = 7;
    hooks.text = QStringLiteral("Neu");
    EXPECT_EQ(session->save(), Outcome::Done);
    EXPECT_FALSE(adding);
    EXPECT_TRUE(session->lastSaveAdded());
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(shown(*session), 1); // after a save: the first row
}

TEST_F(RecordSessionTest, ARefusedOrDuplicateRowKeepsTheModeAndWritesNothing)
{
    addRows({1});
    auto session = open();
    ASSERT_EQ(session->add(), Outcome::Done);
    hooks.number = 1;
    hooks.refuse = true;
    EXPECT_EQ(session->save(), Outcome::Refused);
    hooks.refuse = false;
    EXPECT_EQ(session->save(), Outcome::DuplicateKey);
    EXPECT_TRUE(adding);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(counter(), 0); // the counter went back with the refused row
    hooks.number = 2;
    EXPECT_EQ(session->save(), Outcome::Done);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(counter(), 1);
}

TEST_F(RecordSessionTest, WorkFailingAfterTheWriteTakesTheRowBackAndTheRulesSettleTheMode)
{
    struct Case {
        SessionRules::FailedSave rule;
    };
    for (const Case& c :
         {Case{SessionRules::FailedSave::KeepMode}, Case{SessionRules::FailedSave::BackToBrowse}}) {
        auto session = open({.failedSave = c.rule});
        hooks.number = 5;
        hooks.onWrite = [](db::Database&) { throw db::jetError(db::err::General); };
        ASSERT_EQ(session->add(), Outcome::Done);
        ASSERT_EQ(session->save(), Outcome::WriteFailed);
        ASSERT_TRUE(session->lastError().has_value());
        EXPECT_EQ(session->lastError()->number(), db::err::General);
        session->settleFailedSave();
        EXPECT_TRUE(session->browsing()); // the row was written and taken back: nothing in hand
        EXPECT_FALSE(adding);
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(counter(), 0);
        hooks.onWrite = nullptr;
    }
}

TEST_F(RecordSessionTest, CancelReturnsToTheRowShownWhenEditBegan)
{
    addRows({1, 2, 3});
    auto session = open({.afterSave = SessionRules::AfterSave::RememberedRow});
    session->next();
    ASSERT_EQ(session->edit(), Outcome::Done);
    EXPECT_TRUE(editing);
    session->recordset().setField(1, QStringLiteral("geändert"));
    session->recordset().MoveLast();
    EXPECT_EQ(session->cancel(), Outcome::Done);
    EXPECT_FALSE(editing);
    EXPECT_EQ(shown(*session), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Art FROM Art_Tabelle WHERE Nummer = 2")).toString(),
              QStringLiteral("Art 2"));

    ASSERT_EQ(session->edit(), Outcome::Done);
    hooks.number = 2;
    hooks.text = QStringLiteral("geändert");
    EXPECT_EQ(session->save(), Outcome::Done);
    EXPECT_EQ(shown(*session), 2); // the remembered row
}

TEST_F(RecordSessionTest, ADeleteWhoseWorkFailsKeepsTheRow)
{
    addRows({1, 2});
    auto session = open();
    hooks.onDelete = [](db::Database& d) {
        d.execute(QStringLiteral("UPDATE Zaehler SET Stand = 9"));
        throw db::jetError(db::err::General);
    };
    EXPECT_THROW(session->remove(), db::DbError);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(counter(), 0);
    hooks.onDelete = nullptr;
    EXPECT_EQ(session->remove(), Outcome::Done);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(shown(*session), 2);
}

TEST_F(RecordSessionTest, AddRefusesAtTheRowLimitAndARefusedOrderKeepsTheRows)
{
    addRows({1, 2});
    auto session = open({.rowLimit = 2});
    EXPECT_EQ(session->add(), Outcome::RowLimit);
    EXPECT_FALSE(adding);

    session->resort(QStringLiteral("[Nummer] DESC"));
    EXPECT_EQ(shown(*session), 2);
    EXPECT_EQ(session->sortText(), QStringLiteral("[Nummer] DESC"));
    EXPECT_ANY_THROW(session->resort(QStringLiteral("[Gibtsnicht]")));
    EXPECT_EQ(shown(*session), 2);
    EXPECT_EQ(session->sortText(), QStringLiteral("[Nummer] DESC"));
}

// A filtered source holds only the rows meeting its condition, in its order and again in a new
// order; a row saved through it is one of them.
TEST_F(RecordSessionTest, AFilteredSourceHoldsOnlyItsRowsInEveryOrder)
{
    addRows({1, 2, 3, 4, 5});
    RecordSession session(db,
                          {.table = QStringLiteral("Art_Tabelle"),
                           .sort = QStringLiteral("[Nummer] DESC"),
                           .filter = QStringLiteral("[Nummer] <= 3")},
                          hooks);
    session.open();
    EXPECT_EQ(session.count(), 3);
    EXPECT_EQ(shown(session), 3);
    EXPECT_EQ(session.last(), Outcome::Done);
    EXPECT_EQ(shown(session), 1);

    session.resort(QStringLiteral("[Nummer]"));
    EXPECT_EQ(session.count(), 3);
    EXPECT_EQ(shown(session), 1);
    EXPECT_EQ(session.last(), Outcome::Done);
    EXPECT_EQ(shown(session), 3);
}

TEST_F(RecordSessionTest, ABeginningFindsTheFirstRowInTheSessionsOrder)
{
    for (const auto& [nummer, art] : {std::pair{1, "Brief"}, {2, "Anruf"}, {3, "Besuch"}, {4, "brief"}})
        db.execute(QStringLiteral("INSERT INTO Art_Tabelle VALUES (?, ?)"), {nummer, QString::fromUtf8(art)});
    auto session = open();
    session->resort(QStringLiteral("[Art]"));
    auto nummerVon = [&](std::optional<db::Bookmark> bookmark) {
        session->recordset().setBookmark(*bookmark);
        return shown(*session);
    };
    EXPECT_EQ(nummerVon(session->firstWithPrefix(QStringLiteral("Art"), QStringLiteral("B"))), 3);
    session->resort(QStringLiteral("[Nummer] DESC"));
    EXPECT_EQ(nummerVon(session->firstWithPrefix(QStringLiteral("art"), QStringLiteral("Bri"))), 4);
    EXPECT_EQ(session->firstWithPrefix(QStringLiteral("Art"), QStringLiteral("Z")), std::nullopt);
    EXPECT_THROW(session->firstWithPrefix(QStringLiteral("Farbe"), QStringLiteral("B")), db::DbError);
}

TEST_F(RecordSessionTest, ASessionThatGoesWithARowInHandLeavesNoFlagSet)
{
    {
        auto session = open();
        ASSERT_EQ(session->add(), Outcome::Done);
        EXPECT_TRUE(adding);
    }
    EXPECT_FALSE(adding);
    auto session = open();
    EXPECT_EQ(session->save(), Outcome::NotEditing);
}

} // namespace
} // namespace zv::record
