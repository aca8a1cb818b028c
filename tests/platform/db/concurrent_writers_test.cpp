// Two programs saving into one file at the same time: each save reads, then writes, in one
// transaction; none is refused and none is lost.
#include "db_test_support.h"

#include <QStringList>
#include <set>
#include <thread>

namespace zv::db
{
namespace
{

// One program's saves: each takes the next invoice number after the highest stored and stores it,
// as a document save does. Returns the texts of the errors it met.
QStringList saveInvoices(const QString& path, const QString& writer, int count)
{
    QStringList errors;
    Database db = Database::open(path);
    for (int i = 0; i < count; ++i) {
        try {
            Transaction transaction(db);
            const int last =
                db.scalar(QStringLiteral("SELECT coalesce(max(Nummer), 0) FROM Rechnungen")).toInt();
            std::this_thread::yield(); // let the other program read the same number meanwhile
            db.execute(QStringLiteral("INSERT INTO Rechnungen (Nummer, Schreiber) VALUES (?, ?)"),
                       {last + 1, writer});
            transaction.commit();
        } catch (const DbError& error) {
            errors << QStringLiteral("%1: %2").arg(error.number()).arg(error.text());
        }
    }
    return errors;
}

TEST(ConcurrentWriters, TwoProgramsSavingAtOnceWaitForEachOtherInsteadOfBeingRefused)
{
    zv::test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("firma.mdb"));
    {
        Database db = Database::create(path);
        db.createTable({QStringLiteral("Rechnungen"),
                        {{QStringLiteral("Nummer"), FieldType::Long, 0},
                         {QStringLiteral("Schreiber"), FieldType::Text, 10}},
                        {{QStringLiteral("Nummer_Index"), QStringLiteral("Nummer"), true}}});
    }
    constexpr int Saves = 150;
    QStringList errorsA;
    QStringList errorsB;
    {
        std::jthread a([&] { errorsA = saveInvoices(path, QStringLiteral("A"), Saves); });
        std::jthread b([&] { errorsB = saveInvoices(path, QStringLiteral("B"), Saves); });
    }
    EXPECT_TRUE(errorsA.isEmpty()) << errorsA.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errorsB.isEmpty()) << errorsB.join(QLatin1Char('\n')).toStdString();

    Database db = Database::open(path);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Rechnungen")).toInt(), 2 * Saves);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Rechnungen WHERE Schreiber = 'A'")).toInt(),
              Saves);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(Nummer) FROM Rechnungen")).toInt(), 2 * Saves);
}

} // namespace
} // namespace zv::db
