// Sums grouped by a value: one table line for each value the rows used, in order, with that
// value's parts; on the last page and in the carry-over at a page break.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/layout_file.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/job.h"

#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

struct Zeile {
    const char* satz;
    const char* netto;
    const char* brutto;
};

// A list of the rows with a line per VAT rate under the net sum, and a carry-over per rate.
Layout steuerliste()
{
    Layout layout = newLayout(ProjectKind::List);
    LayoutObject table;
    table.type = ObjectType::Table;
    table.name = QStringLiteral("Positionen");
    table.rect = QRectF(20, 20, 170, 250);
    table.table.columns = {
        TableColumn{QStringLiteral("Satz"), 30, QStringLiteral("{MwSt}"), HAlign::Left, {}},
        TableColumn{QStringLiteral("Text"), 100, QStringLiteral("{Text}"), HAlign::Left, {}},
        TableColumn{QStringLiteral("Netto"), 40, QStringLiteral("{Netto}"), HAlign::Right, {}}};
    TableLine steuer{{QStringLiteral("USt {@Gruppe} % auf {NettoJeSatz|#,##0.00}"),
                      QStringLiteral("{SteuerJeSatz|#,##0.00}")},
                     {2, 1},
                     true,
                     {},
                     false,
                     QStringLiteral("MwSt")};
    table.table.footer = {TableLine{{QStringLiteral("Summe netto"), QStringLiteral("{NettoJeSatz|#,##0.00}")},
                                    {2, 1},
                                    true,
                                    {},
                                    false,
                                    {}},
                          steuer};
    TableLine uebertrag = steuer;
    uebertrag.cells[0] = QStringLiteral("Übertrag {@Gruppe} % netto");
    uebertrag.cells[1] = QStringLiteral("{NettoJeSatz|#,##0.00}");
    table.table.carryTop = {uebertrag};
    layout.objects = {table};
    layout.sums = {
        SumSpec{QStringLiteral("NettoJeSatz"), QStringLiteral("Netto"), {}, false, QStringLiteral("MwSt")},
        SumSpec{QStringLiteral("SteuerJeSatz"),
                QStringLiteral("Brutto - Netto"),
                {},
                false,
                QStringLiteral("MwSt")}};
    return layout;
}

class GroupedSums : public ::testing::Test
{
  protected:
    // Prints the rows (`wiederholt` times over) as a preview and returns each page's texts.
    std::vector<QStringList> drucke(const std::vector<Zeile>& zeilen, int wiederholt = 1,
                                    const Layout& layout = steuerliste())
    {
        const QString path = folder.file(QStringLiteral("steuer.lst"));
        EXPECT_TRUE(writeLayoutFile(layout, path, nullptr));
        Job job;
        EXPECT_EQ(job.start(ProjectKind::List, path, PrintMode::Preview), result::Ok);
        std::size_t i = 0;
        const std::size_t alle = zeilen.size() * std::size_t(wiederholt);
        while (i < alle) {
            EXPECT_EQ(job.print(), result::Ok);
            int r = result::Ok;
            while (i < alle && r == result::Ok) {
                const Zeile& z = zeilen[i % zeilen.size()];
                job.defineField(QStringLiteral("MwSt"), QString::fromUtf8(z.satz), ValueType::Number);
                job.defineField(QStringLiteral("Text"), QStringLiteral("Zeile %1").arg(i + 1),
                                ValueType::Text);
                job.defineField(QStringLiteral("Netto"), QString::fromUtf8(z.netto), ValueType::Number);
                job.defineField(QStringLiteral("Brutto"), QString::fromUtf8(z.brutto), ValueType::Number);
                r = job.printRow();
                if (r == result::Ok)
                    ++i;
            }
        }
        EXPECT_EQ(job.end(), result::Ok);
        std::vector<QStringList> seiten;
        for (const Page& page : readPreviewFile(Job::previewFile(path)).pages) {
            QStringList texte;
            for (const PageItem& item : page.items)
                if (const auto* t = std::get_if<TextItem>(&item))
                    texte << t->text;
            seiten.push_back(texte);
        }
        return seiten;
    }

    // The texts of a page from the first that begins with `von` on.
    static QStringList abText(const QStringList& texte, const QString& von)
    {
        const qsizetype i = texte.indexOf(von);
        return i < 0 ? QStringList() : texte.mid(i);
    }

    zv::test::TempFolder folder;
};

TEST_F(GroupedSums, OneLinePerRateUsedInAscendingOrderWithItsNetAndVat)
{
    // 19, 10,7 and 13 % on one invoice; "19,00" is the rate 19 written otherwise.
    const auto seiten = drucke({{"19", "10,13", "12,05"},
                                {"10,7", "100,00", "110,70"},
                                {"13", "20,00", "22,60"},
                                {"19,00", "10,13", "12,05"},
                                {"10,7", "0,50", "0,55"}});
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(abText(seiten[0], QStringLiteral("Summe netto")),
              (QStringList{QStringLiteral("Summe netto"), QStringLiteral("140,76"),
                           QStringLiteral("USt 10,7 % auf 100,50"), QStringLiteral("10,75"),
                           QStringLiteral("USt 13 % auf 20,00"), QStringLiteral("2,60"),
                           QStringLiteral("USt 19 % auf 20,26"), QStringLiteral("3,84")}));
}

TEST_F(GroupedSums, TheCarryOverOfAPageBreakGivesEachRateItsPartSoFar)
{
    // 60 rows of 5 mm do not fit in 250 mm under the header: the second page begins with the parts
    // of the rows of the first.
    const auto seiten = drucke({{"7", "1,00", "1,07"}, {"19", "2,00", "2,38"}}, 30);
    ASSERT_EQ(seiten.size(), 2u);
    const qsizetype aufErster = seiten[0].filter(QStringLiteral("Zeile ")).size();
    ASSERT_GT(aufErster, 10);
    const QString siebenSoWeit = QStringLiteral("%1,00").arg((aufErster + 1) / 2);
    const QString neunzehnSoWeit = QStringLiteral("%1,00").arg(aufErster / 2 * 2);
    const QStringList zweite = seiten[1];
    const qsizetype sieben = zweite.indexOf(QStringLiteral("Übertrag 7 % netto"));
    const qsizetype neunzehn = zweite.indexOf(QStringLiteral("Übertrag 19 % netto"));
    ASSERT_GE(sieben, 0);
    ASSERT_GT(neunzehn, sieben) << "7 % before 19 %";
    EXPECT_EQ(zweite.value(sieben + 1), siebenSoWeit);
    EXPECT_EQ(zweite.value(neunzehn + 1), neunzehnSoWeit);
    EXPECT_EQ(abText(zweite, QStringLiteral("Summe netto")),
              (QStringList{QStringLiteral("Summe netto"), QStringLiteral("90,00"),
                           QStringLiteral("USt 7 % auf 30,00"), QStringLiteral("2,10"),
                           QStringLiteral("USt 19 % auf 60,00"), QStringLiteral("11,40")}));
}

TEST_F(GroupedSums, ARowLeftOutByTheRowConditionIsNeitherDrawnNorSummed)
{
    Layout layout = steuerliste();
    layout.objects[0].table.rowCondition = QStringLiteral("MwSt <> 7");
    const auto seiten =
        drucke({{"19", "10,00", "11,90"}, {"7", "5,00", "5,35"}, {"19", "1,00", "1,19"}}, 1, layout);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(seiten[0].filter(QStringLiteral("Zeile ")),
              (QStringList{QStringLiteral("Zeile 1"), QStringLiteral("Zeile 3")}));
    EXPECT_EQ(abText(seiten[0], QStringLiteral("Summe netto")),
              (QStringList{QStringLiteral("Summe netto"), QStringLiteral("11,00"),
                           QStringLiteral("USt 19 % auf 11,00"), QStringLiteral("2,09")}));
}

TEST_F(GroupedSums, ALineRepeatedForAGroupingNoSumHasIsReportedAndTheFileKeepsBoth)
{
    Layout layout = steuerliste();
    EXPECT_TRUE(CompiledLayout(layout, QString()).errors().isEmpty());
    layout.sums[0].groupBy = QStringLiteral("Satz");
    layout.sums[1].groupBy.clear();
    // the footer's line and the carry-over's
    EXPECT_EQ(CompiledLayout(layout, QString()).errors(),
              QStringList(2, QStringLiteral("Tabelle: keine Summe ist nach MwSt gruppiert")));

    const LayoutReadResult read = parseLayout(layoutToJson(steuerliste()), QStringLiteral("test"));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.layout.sums[1].groupBy, QStringLiteral("MwSt"));
    EXPECT_EQ(read.layout.table()->table.footer[1].forEach, QStringLiteral("MwSt"));
    EXPECT_EQ(read.layout, steuerliste());
}

} // namespace
} // namespace zv::report
