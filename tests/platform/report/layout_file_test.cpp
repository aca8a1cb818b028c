// Layout files: round trip, and clear messages for missing and broken files.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/layout_file.h"
#include "platform/report/ui/job.h"

#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

TEST(LayoutFile, ShippedLayoutsReadAndWriteBackUnchanged)
{
    zv::test::TempFolder folder;
    for (const char* name : {"test_liste.lst", "test_etikett.lbl"}) {
        const LayoutReadResult read = readLayoutFile(test::shippedLayout(QString::fromLatin1(name)));
        ASSERT_TRUE(read.ok) << read.message.toStdString();
        EXPECT_EQ(read.layout.kind, kindOfFileName(QString::fromLatin1(name)));
        const QString copy = folder.file(QString::fromLatin1(name));
        ASSERT_TRUE(writeLayoutFile(read.layout, copy, nullptr));
        const LayoutReadResult again = readLayoutFile(copy);
        ASSERT_TRUE(again.ok);
        EXPECT_EQ(again.layout, read.layout) << name;
    }
}

struct BrokenCase {
    const char* what;
    const char* json;
    const char* inMessage;
};

class BrokenLayout : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenLayout, GivesAMessageAndNoCrash)
{
    const BrokenCase c = GetParam();
    zv::test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("kaputt.lst"), QByteArray(c.json));
    const LayoutReadResult read = readLayoutFile(path);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.code, result::LayoutBroken);
    EXPECT_TRUE(read.message.contains(path)) << read.message.toStdString();
    EXPECT_TRUE(read.message.contains(QString::fromUtf8(c.inMessage))) << read.message.toStdString();

    Job job;
    EXPECT_EQ(job.start(ProjectKind::List, path, PrintMode::Preview), result::LayoutBroken);
    EXPECT_EQ(job.lastErrorText(), read.message);
    EXPECT_EQ(job.print(), result::NotStarted);
    EXPECT_EQ(job.end(), result::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    ::testing::Values(
        BrokenCase{"not json", "{ \"format\": ", "fehlerhaft"}, BrokenCase{"empty file", "", "fehlerhaft"},
        BrokenCase{"foreign json", "{\"a\":1}", "keine Layout-Datei"},
        BrokenCase{"newer version", "{\"format\":\"zorbel-vendrak-layout\",\"version\":99,\"kind\":\"list\"}",
                   "neueren Programmversion"},
        BrokenCase{"unknown object type",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"kreis\"}]}",
                   "kreis"},
        BrokenCase{"number as text",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"text\","
                   "\"x\":\"zehn\"}]}",
                   "keine Zahl"},
        BrokenCase{
            "zero label grid",
            "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"label\",\"sheet\":{\"rows\":0}}",
            "Bogen"}));

TEST(LayoutFile, MissingFileAndWrongKindAreReported)
{
    zv::test::TempFolder folder;
    Job job;
    const QString missing = folder.file(QStringLiteral("fehlt.lst"));
    EXPECT_EQ(job.start(ProjectKind::List, missing, PrintMode::ChosenByUser), result::LayoutMissing);
    EXPECT_TRUE(job.lastErrorText().contains(QStringLiteral("nicht gefunden")));
    EXPECT_TRUE(job.lastErrorText().contains(missing));

    EXPECT_EQ(job.start(ProjectKind::List, test::shippedLayout(QStringLiteral("test_etikett.lbl")),
                        PrintMode::Preview),
              result::WrongKind);
    EXPECT_FALSE(job.lastErrorText().isEmpty());
}

} // namespace
} // namespace zv::report
