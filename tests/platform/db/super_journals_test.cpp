// The super-journals a stopped commit over attached files leaves beside the databases: removed
// when provably no commit's, kept otherwise; journals are never touched.
#include "platform/db/database/database.h"
#include "platform/db/database/super_journals.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zv::db
{
namespace
{

class SuperJournals : public ::testing::Test
{
  protected:
    zv::test::TempFolder folder;

    QByteArray pfad(const char* name) const
    {
        return QFile::encodeName(folder.file(QString::fromUtf8(name)));
    }

    // A database file (an empty one is enough for its lock).
    void datenbank(const char* name) const { Database::create(folder.file(QString::fromUtf8(name))).close(); }

    // A super-journal as SQLite writes it: the full names of its journals, each ended by a zero byte.
    void superJournal(const char* name, const QList<QByteArray>& journale) const
    {
        QByteArray inhalt;
        for (const QByteArray& journal : journale)
            inhalt += journal + '\0';
        folder.write(QString::fromUtf8(name), inhalt);
    }

    // A journal whose last record names the super-journal `zuDem` (none: a journal that names none),
    // after a header zeroed as a finished journal has it.
    void journal(const char* name, const QByteArray& zuDem) const
    {
        QByteArray inhalt(512, '\0');
        if (!zuDem.isEmpty()) {
            quint32 pruefsumme = 0;
            for (char c : zuDem)
                pruefsumme += quint8(c);
            const auto wort = [](quint32 wert) {
                QByteArray bytes(4, '\0');
                qToBigEndian(wert, bytes.data());
                return bytes;
            };
            inhalt += wort(0x40000000 / 4096 + 1) + zuDem + wort(quint32(zuDem.size())) + wort(pruefsumme) +
                      QByteArray::fromHex("d9d505f920a163d7");
        }
        folder.write(QString::fromUtf8(name), inhalt);
    }

    QStringList dateien() const
    {
        QStringList namen = QDir(folder.path()).entryList(QDir::Files);
        namen.sort();
        return namen;
    }
};

TEST_F(SuperJournals, OnlyThoseNoJournalNamesAndNoCommitHoldsAreRemoved)
{
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb", "d.mdb", "e.mdb", "f.mdb", "g.mdb", "h.mdb"})
        datenbank(name);
    // Its journals are gone: the commit was done.
    superJournal("a.mdb-mj0A1B2C9FF", {pfad("a.mdb-journal"), pfad("b.mdb-journal")});
    // A journal beside it still names it: SQLite rolls that back and removes it then.
    superJournal("c.mdb-mj1111119AA", {pfad("c.mdb-journal"), pfad("d.mdb-journal")});
    journal("d.mdb-journal", pfad("c.mdb-mj1111119AA"));
    // Another program holds one of its databases: its commit may be under way.
    superJournal("e.mdb-mj2222229BB", {pfad("e.mdb-journal"), pfad("f.mdb-journal")});
    sqlite3* anderes = nullptr;
    ASSERT_EQ(sqlite3_open(pfad("f.mdb").constData(), &anderes), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(anderes, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Not plainly a super-journal: its name, or what it lists.
    superJournal("g.mdb-mj33333", {pfad("g.mdb-journal")});
    folder.write(QStringLiteral("g.mdb-mj4444449CC"), QByteArray("Notizen\n"));
    // A journal of another super-journal does not keep this one; a finished journal stays.
    superJournal("h.mdb-mj5555559DD", {pfad("h.mdb-journal"), pfad("g.mdb-journal")});
    journal("h.mdb-journal", pfad("h.mdb-mj6666669EE"));
    journal("g.mdb-journal", {});

    const QStringList entfernt = removeAbandonedSuperJournals(folder.path());

    EXPECT_EQ(entfernt, (QStringList{folder.file(QStringLiteral("a.mdb-mj0A1B2C9FF")),
                                     folder.file(QStringLiteral("h.mdb-mj5555559DD"))}));
    EXPECT_EQ(dateien(),
              (QStringList{"a.mdb", "b.mdb", "c.mdb", "c.mdb-mj1111119AA", "d.mdb", "d.mdb-journal", "e.mdb",
                           "e.mdb-mj2222229BB", "f.mdb", "g.mdb", "g.mdb-journal", "g.mdb-mj33333",
                           "g.mdb-mj4444449CC", "h.mdb", "h.mdb-journal"}));

    // Once the other program's write is over, that one goes too.
    sqlite3_exec(anderes, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(anderes);
    EXPECT_EQ(removeAbandonedSuperJournals(folder.path()),
              QStringList{folder.file(QStringLiteral("e.mdb-mj2222229BB"))});
}

// A program stopped between SQLite's creating a super-journal and its writing the names leaves it
// empty: removed on the same proof, where the database it is named after and every database with a
// journal beside it stand for the list it never got.
TEST_F(SuperJournals, AnEmptyOneGoesOnlyWhenNoCommitCanBeWritingIt)
{
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb", "d.mdb", "e.mdb"})
        datenbank(name);
    folder.write(QStringLiteral("a.mdb-mj0A1B2C9FF"), {});
    // A journal beside it names it.
    folder.write(QStringLiteral("b.mdb-mj1111119AA"), {});
    journal("c.mdb-journal", pfad("b.mdb-mj1111119AA"));
    // Another program writes the database it is named after.
    folder.write(QStringLiteral("d.mdb-mj2222229BB"), {});
    sqlite3* schreibtD = nullptr;
    ASSERT_EQ(sqlite3_open(pfad("d.mdb").constData(), &schreibtD), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(schreibtD, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(removeAbandonedSuperJournals(folder.path()),
              QStringList{folder.file(QStringLiteral("a.mdb-mj0A1B2C9FF"))});
    EXPECT_EQ(dateien(), (QStringList{"a.mdb", "b.mdb", "b.mdb-mj1111119AA", "c.mdb", "c.mdb-journal",
                                      "d.mdb", "d.mdb-mj2222229BB", "e.mdb"}));

    // The write on d ends while another program writes e, whose journal lies beside: the commit
    // being written may be e's as well.
    sqlite3_exec(schreibtD, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(schreibtD);
    sqlite3* schreibtE = nullptr;
    ASSERT_EQ(sqlite3_open(pfad("e.mdb").constData(), &schreibtE), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(schreibtE, "BEGIN IMMEDIATE; CREATE TABLE t(x)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::exists(folder.file(QStringLiteral("e.mdb-journal"))));
    EXPECT_EQ(removeAbandonedSuperJournals(folder.path()), QStringList{});

    sqlite3_exec(schreibtE, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(schreibtE);
    EXPECT_EQ(removeAbandonedSuperJournals(folder.path()),
              QStringList{folder.file(QStringLiteral("d.mdb-mj2222229BB"))});
    EXPECT_EQ(dateien(), (QStringList{"a.mdb", "b.mdb", "b.mdb-mj1111119AA", "c.mdb", "c.mdb-journal",
                                      "d.mdb", "e.mdb"}));
}

} // namespace
} // namespace zv::db
