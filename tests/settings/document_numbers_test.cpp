#include "settings/document_numbers.h"

#include "settings_fixture.h"

namespace zv
{
namespace
{

class DocumentNumbersTest : public test::SettingsTest
{
  protected:
    void useNumber(const QString& field, const QString& number)
    {
        static int document = 1;
        execute(QStringLiteral("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, %1) VALUES (?, ?)").arg(field),
                {QString::number(document++), number});
    }
    QVariant counter(const QString& field)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Version_Tabelle").arg(field));
    }
};

struct SkipCase {
    const char* name;
    int counter;
    std::vector<const char*> used; // order-confirmation numbers already stored
    std::vector<int> results;      // the numbers of consecutive calls
    int counterAfter;
};

TEST_F(DocumentNumbersTest, SkipsOnlyTheUnbrokenRunOfUsedNumbersFromTheCounter)
{
    const SkipCase cases[] = {
        {"new database", 200000, {}, {200000}, 200001},
        {"two used", 200000, {"200000", "200001"}, {200002}, 200003},
        {"five used, counter set back",
         200000,
         {"200000", "200001", "200002", "200003", "200004"},
         {200005},
         200006},
        {"gap then used", 200000, {"200000", "200002"}, {200001, 200003}, 200004},
        {"leading zero does not count", 200000, {"0200000"}, {200000}, 200001},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM Rechnung_Tabelle");
        execute("UPDATE Version_Tabelle SET AktVendrakbestNummer = ?", {c.counter});
        for (const char* number : c.used)
            useNumber("VendrakbestNummer", number);
        for (int expected : c.results)
            EXPECT_EQ(Next_VendrakbestNummer(), expected);
        EXPECT_EQ(counter("AktVendrakbestNummer").toInt(), c.counterAfter);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DocumentNumbersTest, TheTwoKindsAreLookedUpSeparately)
{
    EXPECT_EQ(Next_LieferNummer(), 300000);
    EXPECT_EQ(counter("AktLieferNummer").toInt(), 300001);
    useNumber("VendrakbestNummer", "300001"); // an order-confirmation number is no conflict
    useNumber("Rechnungsnummer", "300001");
    EXPECT_EQ(Next_LieferNummer(), 300001);
    useNumber("Lieferscheinnummer", "300002");
    EXPECT_EQ(Next_LieferNummer(), 300003);
    EXPECT_EQ(counter("AktVendrakbestNummer").toInt(), 200000);
}

TEST_F(DocumentNumbersTest, FailuresAreShownAndGiveNoNumber)
{
    struct Case {
        const char* name;
        const char* setup;
        int number;
    };
    const Case cases[] = {
        {"no counter row", "DELETE FROM Version_Tabelle", 3021},
        {"counter Null", "UPDATE Version_Tabelle SET AktVendrakbestNummer = NULL", 94},
        {"overflow", "UPDATE Version_Tabelle SET AktVendrakbestNummer = 2147483647", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM Version_Tabelle");
        execute("INSERT INTO Version_Tabelle (Version, AktVendrakbestNummer) VALUES (240, 200000)");
        execute(c.setup);
        const QStringList before = rows("SELECT * FROM Version_Tabelle");
        boxes.clearShown();
        EXPECT_EQ(Next_VendrakbestNummer(), std::nullopt);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("Number: %1").arg(c.number)))
            << boxes.shown()[0].text.toStdString();
        EXPECT_EQ(rows("SELECT * FROM Version_Tabelle"), before);
    }
}

} // namespace
} // namespace zv
