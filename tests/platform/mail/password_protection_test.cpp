#include "platform/mail/password_protection.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::mail
{
namespace
{

// Each test has a configuration folder of its own, as if it ran under another user.
class PasswordProtection : public ::testing::Test
{
  protected:
    void SetUp() override { useConfigFolder(home.path()); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    static void useConfigFolder(const QString& folder) { qputenv("XDG_CONFIG_HOME", folder.toUtf8()); }

    test::TempFolder home;
};

TEST_F(PasswordProtection, StoresNoTraceOfThePasswordAndTurnsItBack)
{
    const QString password = QStringLiteral("Geh31m!Pässwort");
    const QString stored = protectPassword(password);

    EXPECT_TRUE(stored.startsWith(ProtectedPrefix));
    EXPECT_FALSE(stored.contains(QStringLiteral("Geh31m")));
    EXPECT_FALSE(QByteArray::fromBase64(stored.mid(ProtectedPrefix.size()).toLatin1()).contains("Geh31m"));
    EXPECT_EQ(revealPassword(stored), password);
    // A fresh nonce each time: the same password never gives the same stored text.
    EXPECT_NE(protectPassword(password), stored);
}

TEST_F(PasswordProtection, KeepsTheKeyInAFileOnlyTheUserMayRead)
{
    protectPassword(QStringLiteral("x"));
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(passwordKeyFile()).constData(), &info), 0);
    EXPECT_TRUE(passwordKeyFile().startsWith(home.path()));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PasswordProtection, AKeyFileOthersMayReadIsMadeTheUsersAloneBeforeItIsUsed)
{
    const QString stored = protectPassword(QStringLiteral("geheim"));
    const QByteArray key = QFile::encodeName(passwordKeyFile());
    const auto rechte = [&key] {
        struct stat info {
        };
        EXPECT_EQ(::stat(key.constData(), &info), 0);
        return info.st_mode & 0777;
    };
    for (const auto& benutze : std::initializer_list<std::function<void()>>{
             [&] { EXPECT_EQ(revealPassword(stored), QStringLiteral("geheim")); },
             [&] {
                 EXPECT_EQ(revealPassword(protectPassword(QStringLiteral("neu"))), QStringLiteral("neu"));
             }}) {
        ASSERT_EQ(::chmod(key.constData(), 0644), 0);
        benutze();
        EXPECT_EQ(rechte(), 0600u);
    }
    EXPECT_EQ(revealPassword(stored), QStringLiteral("geheim")); // the same key all along
}

// A save stopped between writing its new key and naming it leaves the new key beside the key
// file ("smtp-schluessel.neu-" and six letters or digits); the next save removes it, however new,
// unless another save holds the key's lock (its new key may be in hand). Every other file stays:
// the copies a user made of the key under a name of their own too.
TEST_F(PasswordProtection, NewKeysLeftByStoppedSavesAreRemovedAtTheNextSave)
{
    protectPassword(QStringLiteral("x"));
    const QString folder = QFileInfo(passwordKeyFile()).absolutePath();
    const auto lege = [&folder](const QString& name, int alterSekunden) {
        QFile datei(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(32, 'k'));
        datei.flush();
        EXPECT_TRUE(datei.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-alterSekunden),
                                      QFileDevice::FileModificationTime));
    };
    lege(QStringLiteral("smtp-schluessel.neu-a1B2c3"), 3600);
    lege(QStringLiteral("smtp-schluessel.neu-Zz9Yy8"), 120);
    lege(QStringLiteral("smtp-schluessel.neu-jetzt1"), 0);
    // Not the save's: the user's copies, and names beside the pattern.
    for (const char* name : {"smtp-schluessel.backup", "smtp-schluessel.sicher", "smtp-schluessel.a1B2c3",
                             "smtp-schluessel.alt", "smtp-schluessel.neu-a1-2c3", "smtp-schluessel.neu-a1B2c",
                             "smtp-schluessel.neu-a1B2c3d", "andere-datei.neu-a1B2c3"})
        lege(QString::fromLatin1(name), 3600);
    const auto uebrig = [&folder] {
        QStringList namen = QDir(folder).entryList(QDir::Files);
        namen.sort();
        return namen;
    };
    const QStringList fremde{"andere-datei.neu-a1B2c3",     "smtp-schluessel",
                             "smtp-schluessel.a1B2c3",      "smtp-schluessel.alt",
                             "smtp-schluessel.backup",      "smtp-schluessel.lock",
                             "smtp-schluessel.neu-a1-2c3",  "smtp-schluessel.neu-a1B2c",
                             "smtp-schluessel.neu-a1B2c3d", "smtp-schluessel.sicher"};

    const int andererSpeicher = ::open(
        QFile::encodeName(passwordKeyFile() + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(andererSpeicher, 0);
    ASSERT_EQ(::flock(andererSpeicher, LOCK_EX), 0);
    EXPECT_EQ(revealPassword(protectPassword(QStringLiteral("y"))), QStringLiteral("y"));
    QStringList alle = fremde + QStringList{"smtp-schluessel.neu-Zz9Yy8", "smtp-schluessel.neu-a1B2c3",
                                            "smtp-schluessel.neu-jetzt1"};
    alle.sort();
    EXPECT_EQ(uebrig(), alle);
    ::close(andererSpeicher);

    protectPassword(QStringLiteral("z"));
    EXPECT_EQ(uebrig(), fremde);
}

TEST_F(PasswordProtection, AValueCopiedToAnotherUserOrMachineGivesNoPassword)
{
    const QString stored = protectPassword(QStringLiteral("geheim"));
    test::TempFolder otherHome;
    useConfigFolder(otherHome.path());
    EXPECT_EQ(revealPassword(stored), std::nullopt); // no key there
    protectPassword(QStringLiteral("anderes"));      // a key of its own
    EXPECT_EQ(revealPassword(stored), std::nullopt);
}

TEST_F(PasswordProtection, AValueStoredAsTypedIsUsedUnchanged)
{
    EXPECT_FALSE(isProtectedPassword(QStringLiteral("alt123")));
    EXPECT_EQ(revealPassword(QStringLiteral("alt123")), QStringLiteral("alt123"));
    EXPECT_EQ(revealPassword(QString()), QString());
    EXPECT_EQ(protectPassword(QString()), QString());
}

// A creation of the key that was stopped leaves an empty or cut-short file: the next protection
// replaces it with a whole key; what the old key protected must be typed again.
TEST_F(PasswordProtection, ADamagedKeyFileIsReplacedByAWholeOne)
{
    const QString earlier = protectPassword(QStringLiteral("geheim"));
    for (const QByteArray& damaged : {QByteArray(), QByteArray("kurz"), QByteArray(33, 'x')}) {
        SCOPED_TRACE(damaged.size());
        {
            QFile key(passwordKeyFile());
            ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
            key.write(damaged);
        }
        EXPECT_EQ(revealPassword(earlier), std::nullopt);
        EXPECT_TRUE(passwordMustBeTypedAgain(earlier));

        const QString stored = protectPassword(QStringLiteral(" mit Leerzeichen "));
        EXPECT_EQ(revealPassword(stored), QStringLiteral(" mit Leerzeichen "));
        EXPECT_FALSE(passwordMustBeTypedAgain(stored));
        struct stat info {
        };
        ASSERT_EQ(::stat(QFile::encodeName(passwordKeyFile()).constData(), &info), 0);
        EXPECT_EQ(info.st_size, 32);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    // Nothing but the key and the empty file of its save lock is left in its folder.
    EXPECT_EQ(QDir(QFileInfo(passwordKeyFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QFileInfo(passwordKeyFile()).fileName(),
                           QFileInfo(passwordKeyFile()).fileName() + QStringLiteral(".lock")}));
    EXPECT_FALSE(passwordMustBeTypedAgain(QStringLiteral("alt123")));
    EXPECT_FALSE(passwordMustBeTypedAgain(QString()));
}

TEST_F(PasswordProtection, ADamagedValueGivesNoPassword)
{
    const QString stored = protectPassword(QStringLiteral("geheim"));
    const QByteArray packed = QByteArray::fromBase64(stored.mid(ProtectedPrefix.size()).toLatin1());
    for (qsizetype at : {qsizetype(0), qsizetype(14), packed.size() - 1}) { // nonce, cipher text, tag
        QByteArray damaged = packed;
        damaged[at] = char(damaged.at(at) ^ 0x01);
        EXPECT_EQ(revealPassword(ProtectedPrefix + QString::fromLatin1(damaged.toBase64())), std::nullopt)
            << at;
    }
    EXPECT_EQ(revealPassword(ProtectedPrefix + QStringLiteral("kurz")), std::nullopt);
}

} // namespace
} // namespace zv::mail
