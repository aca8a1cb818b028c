// The foreign files the tests read are the same on every machine: none holds a path of the machine
// or the checkout that made it (a writer that keeps the name it was given, as the Paradox writer does
// in its header).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zv::foreign
{
namespace
{

TEST(ForeignFixtures, NoFileHoldsAPathOfTheMachineThatMadeIt)
{
    const QDir daten(QStringLiteral(ZV_FOREIGN_DATA));
    const QString checkout = QDir::cleanPath(daten.absoluteFilePath(QStringLiteral("../../..")));
    const QList<QByteArray> pfade{"/work/", "/home/", "/tmp/", QFile::encodeName(checkout)};
    int gelesen = 0;
    QDirIterator dateien(daten.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString pfad = dateien.next();
        // The scripts and sources that make the files are no fixtures.
        if (daten.relativeFilePath(pfad).startsWith(QStringLiteral("tools/")))
            continue;
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
        const QByteArray inhalt = datei.readAll();
        ++gelesen;
        for (const QByteArray& gesucht : pfade)
            EXPECT_FALSE(inhalt.contains(gesucht))
                << daten.relativeFilePath(pfad).toStdString() << " holds " << gesucht.constData();
    }
    EXPECT_GT(gelesen, 10);
}

} // namespace
} // namespace zv::foreign
