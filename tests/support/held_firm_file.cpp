#include "support/held_firm_file.h"

#include "platform/db/database/lock_wait.h"
#include "platform/ui/messages/busy_guard.h"

#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zv::test
{

AnotherProgramWrites::AnotherProgramWrites(const QString& file)
{
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &other_, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ui::showHourglassWhileWaitingForLocks();
    db::setLockWaitSleep([this](int tries, int ms) {
        if (tries == 0)
            waits_.push_back(0);
        waits_.back() += ms;
        const QCursor* pointer = QGuiApplication::overrideCursor();
        underTheHourglass_ = underTheHourglass_ && pointer && pointer->shape() == Qt::WaitCursor;
    });
}

AnotherProgramWrites::~AnotherProgramWrites()
{
    letGo();
    db::setLockWaitSleep({});
    db::setLockWaitStarts({});
    ui::endLockWaitHourglass();
}

void AnotherProgramWrites::letGo()
{
    if (!other_)
        return;
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
}

void expectHeldSave(const QString& file, const std::function<void()>& save,
                    const std::function<QStringList()>& shown)
{
    const qsizetype before = shown().size();
    {
        AnotherProgramWrites other(file);
        save();
        EXPECT_EQ(other.waits(), std::vector<int>{3000});
        EXPECT_TRUE(other.underTheHourglass());
    }
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), before + 1) << texts.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(texts.last().contains(heldFileMessage(file))) << texts.last().toStdString();
}
} // namespace zv::test
