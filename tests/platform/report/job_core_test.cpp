// The job without windows prints to every file target; the printer targets need the job of a window.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/job_core.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

class JobWithoutWindows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        layout = folder.file(QStringLiteral("liste.lst"));
        ASSERT_TRUE(QFile::copy(test::testLayout(QStringLiteral("test_liste.lst")), layout));
    }
    zv::test::TempFolder folder;
    QString layout;
    JobCore job;
};

TEST_F(JobWithoutWindows, PrintsAListToAPdfFile)
{
    ASSERT_EQ(job.start(ProjectKind::List, layout, PrintMode::ChosenByUser), result::Ok);
    job.setTarget(QStringLiteral("PDF"));
    ASSERT_EQ(test::printTestList(job, 60), result::Ok);
    ASSERT_EQ(job.end(), result::Ok) << job.lastErrorText().toStdString();
    const QStringList pages = test::pdfPageTexts(folder.file(QStringLiteral("liste.pdf")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zeile 0060")));
}

TEST_F(JobWithoutWindows, RefusesThePrinterTargetsWithAReason)
{
    for (const QString& t : {QStringLiteral("PRN"), QStringLiteral("FILE")}) {
        ASSERT_EQ(job.start(ProjectKind::List, layout, PrintMode::ChosenByUser), result::Ok);
        job.setTarget(t);
        const int printed = test::printTestList(job, 60);
        const QString reason = job.lastErrorText();
        const int ended = job.end();
        EXPECT_TRUE(printed < 0 || ended < 0) << t.toStdString();
        EXPECT_EQ(printed < 0 ? reason : job.lastErrorText(),
                  QStringLiteral("Das Ausgabeziel \"%1\" wird nicht unterstützt.").arg(t));
        EXPECT_TRUE(job.writtenFiles().isEmpty());
    }
}

} // namespace
} // namespace zv::report
