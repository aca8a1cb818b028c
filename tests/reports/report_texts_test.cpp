#include "reports/report_texts.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(PlaceText, NamesEveryPlace)
{
    const QStringList banks{"Sparkasse", "", "Volksbank"};
    struct Case {
        int place;
        const char* text;
        const char* journal;
    };
    const Case cases[] = {
        {0, "Sparkasse", "Sparkasse"},
        {1, "", ""}, // a bank connection without a name
        {4, "", ""}, // not in the list at all
        {5, "Kasse", "Kasse"},
        {6, "sonstiges Konto", "sonstiges Konto"},
        {7, "alle Kassen/Konten", "sonstiges Konto"},
        {-1, "alle Kassen/Konten", "sonstiges Konto"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeText(c.place, banks), QString::fromUtf8(c.text)) << c.place;
        EXPECT_EQ(journalPlaceName(c.place, banks), QString::fromUtf8(c.journal)) << c.place;
    }
}

TEST(PeriodLine, BothKindsForEveryCombinationOfPeriodEnds)
{
    const QDate today(2018, 3, 5);
    struct Case {
        PeriodLineKind kind;
        const char* von;
        const char* bis;
        std::optional<QString> first;
        const char* line;
    };
    const auto J = PeriodLineKind::Journal;
    const auto S = PeriodLineKind::Statement;
    const Case cases[] = {
        {J, "01.01.2017", "31.03.2017", std::nullopt, "01.01.2017 - 31.03.2017"},
        {S, "01.01.2017", "31.03.2017", std::nullopt, "01.01.2017 - 31.03.2017"},
        {J, "01.01.2017", "", std::nullopt, "01.01.2017 - 05.03.2018"},
        {S, "01.01.2017", "", std::nullopt, "01.01.2017 - 05.03.2018"},
        {J, "", "31.03.2017", std::nullopt, " bis 31.03.2017"},
        {S, "", "31.03.2017", std::nullopt, "31.03.2017"},
        {J, "", "", QString("03.01.2017"), "03.01.2017 - 05.03.2018"},
        {S, "", "", QString("03.01.2017"), "03.01.2017 - 05.03.2018"},
        {J, "", "", std::nullopt, ""},
        {S, "", "", std::nullopt, "05.03.2018"},
        {J, "1.1.17", "x", std::nullopt, "1.1.17 - x"}, // written as handed over
    };
    for (const auto& c : cases) {
        bool asked = false;
        const QString line = periodLine(c.kind, c.von, c.bis, today, [&] {
            asked = true;
            return c.first;
        });
        EXPECT_EQ(line, QString::fromUtf8(c.line)) << c.von << " / " << c.bis;
        EXPECT_EQ(asked, QString(c.von).isEmpty() && QString(c.bis).isEmpty());
    }
}

TEST(ReportTexts, YearsAndCurrency)
{
    EXPECT_EQ(yearsLine(2017), "Vergleich 2017/2016");
    EXPECT_EQ(yearsLine(2000), "Vergleich 2000/1999");
    EXPECT_EQ(currencyLine("EUR"), "Währung: EUR");
    EXPECT_EQ(dateText(QDate(2018, 3, 5)), "05.03.2018");
}
