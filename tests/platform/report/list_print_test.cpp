// A list of some hundred rows printed to PDF and read back.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/layout_file.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/job.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

class ListPrint : public ::testing::Test
{
  protected:
    // The shipped test list, copied so that its exports land in the temporary folder.
    QString layout() const
    {
        const QString path = folder.file(QStringLiteral("liste.lst"));
        QFile::copy(test::testLayout(QStringLiteral("test_liste.lst")), path);
        return path;
    }
    zv::test::TempFolder folder;
    Job job;
};

TEST_F(ListPrint, EveryRowOnceInOrderWithHeaderOnEachPageAndFooterOnTheLast)
{
    const QString path = layout();
    ASSERT_EQ(job.start(ProjectKind::List, path, PrintMode::ChosenByUser), result::Ok)
        << job.lastErrorText().toStdString();
    job.setTarget(target::Pdf);
    int pageFull = 0;
    ASSERT_EQ(test::printTestList(job, 300, &pageFull), result::Ok);
    ASSERT_EQ(job.end(), result::Ok) << job.lastErrorText().toStdString();

    const QString pdf = folder.file(QStringLiteral("liste.pdf"));
    ASSERT_EQ(job.writtenFiles(), QStringList{pdf});
    const QStringList pages = test::pdfPageTexts(pdf);
    // 300 rows of 5 mm under a 6 mm header in 235 mm: 45 rows a page, 7 pages.
    ASSERT_EQ(pages.size(), 7);
    EXPECT_EQ(pageFull, 6);

    QStringList rows;
    static const QRegularExpression rowText(QStringLiteral("Zeile (\\d{4})"));
    for (int p = 0; p < pages.size(); ++p) {
        const QString& text = pages[p];
        EXPECT_TRUE(text.contains(QStringLiteral("Testliste"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Bezeichnung"))) << "column header on page " << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 7").arg(p + 1))) << p;
        EXPECT_EQ(text.contains(QStringLiteral("Nur auf Seite 1")), p == 0) << p;
        const bool last = p == pages.size() - 1;
        EXPECT_EQ(text.contains(QStringLiteral("Ende der Liste")), last) << p;
        EXPECT_EQ(text.contains(QStringLiteral("Summe")), last) << p;
        for (auto it = rowText.globalMatch(text); it.hasNext();)
            rows << it.next().captured(1);
    }
    ASSERT_EQ(rows.size(), 300);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(rows[i].toInt(), i + 1);
    // The amount mask and the sum of all rows: 1.5 × (1 + ... + 300) = 67,725.00.
    EXPECT_TRUE(pages.back().contains(QStringLiteral("67.725,00")));
    EXPECT_TRUE(pages.front().contains(QStringLiteral("1,50")));
}

TEST_F(ListPrint, LastPageOptionStopsTheLoopAndLeavesTheRestOut)
{
    ASSERT_EQ(job.start(ProjectKind::List, layout(), PrintMode::ChosenByUser), result::Ok);
    job.setTarget(target::Pdf);
    job.setPrintOption(PrintOption::LastPage, 2);
    EXPECT_EQ(test::printTestList(job, 300), result::Ok);
    ASSERT_EQ(job.end(), result::Ok);
    const QStringList pages = test::pdfPageTexts(folder.file(QStringLiteral("liste.pdf")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zeile 0090")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Zeile 0091")));
}

TEST_F(ListPrint, ARowTallerThanAPageIsPrintedInsteadOfRefusedForever)
{
    ASSERT_EQ(job.start(ProjectKind::List, layout(), PrintMode::ChosenByUser), result::Ok);
    job.setTarget(target::Pdf);
    ASSERT_EQ(job.print(), result::Ok);
    job.defineField(QStringLiteral("Bezeichnung"), QStringLiteral("Zeile\n").repeated(80), ValueType::Text);
    EXPECT_EQ(job.printRow(), result::Ok);
    EXPECT_EQ(job.printRow(), result::PageFull);
    EXPECT_EQ(job.currentPage(), 2);
    EXPECT_EQ(job.end(), result::Ok);
}

TEST_F(ListPrint, TheTableBeginsHigherOnTheFollowingPagesWhenTheLayoutSaysSo)
{
    const QString path = layout();
    LayoutReadResult read = readLayoutFile(path);
    ASSERT_TRUE(read.ok);
    for (LayoutObject& o : read.layout.objects)
        if (o.type == ObjectType::Table)
            o.table.nextPagesTop = 20; // the first page keeps its head, the others use the room
    ASSERT_TRUE(writeLayoutFile(read.layout, path, nullptr));
    ASSERT_EQ(job.start(ProjectKind::List, path, PrintMode::Preview), result::Ok);
    ASSERT_EQ(test::printTestList(job, 92), result::Ok);
    ASSERT_EQ(job.end(), result::Ok);
    const PreviewDocument doc = readPreviewFile(Job::previewFile(path));
    ASSERT_EQ(doc.pages.size(),
              2u); // 45 rows on the first page, 47 and the footer in the longer table of the second
    auto firstRowTop = [](const Page& page) {
        for (const PageItem& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item);
                t && t->text.startsWith(QStringLiteral("Zeile")))
                return t->rect.top();
        return -1.0;
    };
    EXPECT_NEAR(firstRowTop(doc.pages[0]), 35 + 6 + 0.4, 0.01);
    EXPECT_NEAR(firstRowTop(doc.pages[1]), 20 + 6 + 0.4, 0.01);
}

TEST_F(ListPrint, CallsWithoutAStartedPrintFail)
{
    EXPECT_EQ(job.print(), result::NotStarted);
    EXPECT_EQ(job.printRow(), result::NotStarted);
    EXPECT_EQ(job.end(), result::Ok);
}

TEST_F(ListPrint, UsedNamesComeFromTheLayout)
{
    EXPECT_TRUE(job.isUsed(QStringLiteral("Irgendwas"))) << "before a start every name counts as used";
    ASSERT_EQ(job.start(ProjectKind::List, layout(), PrintMode::Preview), result::Ok);
    for (const char* used : {"Titel", "Hinweis", "Nummer", "Bezeichnung", "Betrag", "Summe"})
        EXPECT_TRUE(job.isUsed(QString::fromLatin1(used))) << used;
    EXPECT_FALSE(job.isUsed(QStringLiteral("Rechnungsnummer")));
    job.end();
}

} // namespace
} // namespace zv::report
