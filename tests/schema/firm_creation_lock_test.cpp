// Two creations of one firm file: a running one keeps the other out, a killed one does not.
#include "schema/file_under_construction.h"
#include "schema/firm_database.h"
#include "support/temp_folder.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using zv::db::Database;
using zv::db::DbError;

// A child program that starts creating `path` and stops for good once it holds the lock.
pid_t startStoppedCreation(const QString& path)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        zv::schema::FileUnderConstruction file(path);
        const char mark = 'x';
        if (::write(ready[1], &mark, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char mark = 0;
    const bool started = child > 0 && ::read(ready[0], &mark, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

TEST(FirmCreationLock, ARunningCreationKeepsASecondOutAndAKilledOneDoesNot)
{
    zv::test::TempFolder folder;
    const QString path = folder.file("Firma.mdb");
    const pid_t child = startStoppedCreation(path);
    ASSERT_GT(child, 0);

    try {
        zv::schema::createFirmDatabase(path);
        ADD_FAILURE() << "a second creation of the same file ran";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3000);
        EXPECT_EQ(error.text(), "Die Datei wird gerade von einem anderen Programm angelegt: " + path);
    }

    // Killed and not yet collected by its parent: its process number still stands.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
    try {
        Database db = zv::schema::createFirmDatabase(path);
        EXPECT_EQ(db.tableNames().size(), 77);
    } catch (const DbError& error) {
        ADD_FAILURE() << error.text().toStdString();
    }
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Firma.mdb"});
}

} // namespace
