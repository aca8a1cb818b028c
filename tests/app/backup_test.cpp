#include "app/state/backup.h"

#include "platform/runtime/runtime_error.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace zv
{
namespace
{

class BackupTest : public ::testing::Test
{
  protected:
    QByteArray inhalt(const QString& pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    QStringList dateienIn(const QString& ordner)
    {
        return QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    }

    test::TempFolder daten;
    test::TempFolder sicherung;
    const QByteArray firmendaten = QByteArray(3 * 1024 * 1024 + 17, 'F');
    const QString datenbank = daten.write("Firma.mdb", firmendaten);
};

TEST_F(BackupTest, TheDatabaseItselfIsRefusedHoweverItsFolderIsWritten)
{
    const QString ordner = daten.path();
    ASSERT_TRUE(QFile::link(ordner, sicherung.file("verweis")));
    ASSERT_EQ(::link(QFile::encodeName(datenbank).constData(),
                     QFile::encodeName(sicherung.file("Firma.mdb")).constData()),
              0);
    const QString schreibweisen[] = {
        ordner,
        ordner + "/",
        ordner + "/./",
        ordner + "/../" + QDir(ordner).dirName(),
        sicherung.file("verweis"),
        sicherung.path() /* a hard link of the database under the same name */,
    };
    for (const QString& schreibweise : schreibweisen) {
        EXPECT_EQ(sichereDatenbank(datenbank, schreibweise), Sicherungsergebnis::gleicheDatei)
            << schreibweise.toStdString();
    }
    EXPECT_EQ(inhalt(datenbank), firmendaten);
}

TEST_F(BackupTest, CopiesTheFileUnderItsNameAndReplacesAnOlderBackup)
{
    sicherung.write("Firma.mdb", "alte Sicherung");

    EXPECT_EQ(sichereDatenbank(datenbank, sicherung.path() + "/"), Sicherungsergebnis::Kopiert);

    EXPECT_EQ(inhalt(sicherung.file("Firma.mdb")), firmendaten);
    EXPECT_EQ(dateienIn(sicherung.path()), QStringList{"Firma.mdb"});
}

TEST_F(BackupTest, AnOlderBackupSurvivesACopyThatFailsHalfWay)
{
    sicherung.write("Firma.mdb", "alte Sicherung");
    int bloecke = 0;
    const auto abbruch = [&] {
        if (++bloecke == 2)
            throw runtime::RuntimeError(runtime::runtime_err::DiskFull, "Disk full");
    };

    EXPECT_THROW(detail::sichereDatenbank(datenbank, sicherung.path(), abbruch), runtime::RuntimeError);

    EXPECT_EQ(inhalt(sicherung.file("Firma.mdb")), "alte Sicherung");
    EXPECT_EQ(dateienIn(sicherung.path()), QStringList{"Firma.mdb"}); // no half copy left behind
}

TEST_F(BackupTest, AMissingFolderOrDatabaseIsAnError)
{
    EXPECT_THROW(sichereDatenbank(datenbank, sicherung.file("gibt-es-nicht")), runtime::RuntimeError);
    EXPECT_THROW(sichereDatenbank(daten.file("fehlt.mdb"), sicherung.path()), runtime::RuntimeError);
    EXPECT_TRUE(dateienIn(sicherung.path()).isEmpty());
}

} // namespace
} // namespace zv
