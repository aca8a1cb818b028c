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
    for (const char* name : {"test_liste.lst", "test_etikett.lbl", "test_rechnung.lst"}) {
        const LayoutReadResult read = readLayoutFile(test::testLayout(QString::fromLatin1(name)));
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
            "Bogen"},
        BrokenCase{"label rows beyond an int",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"label\",\"sheet\":{"
                   "\"rows\":6666666663}}",
                   "\"rows\" ist keine Zahl von 1 bis 1000"},
        BrokenCase{"label columns not whole",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"label\",\"sheet\":{"
                   "\"columns\":2.5}}",
                   "\"columns\" ist keine Zahl von 1 bis 1000"},
        BrokenCase{"label gap beyond any sheet",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"label\",\"sheet\":{"
                   "\"verticalGap\":1e300}}",
                   "\"verticalGap\""},
        BrokenCase{"position beyond any page",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"text\",\"x\":1e300}]}",
                   "\"x\""},
        BrokenCase{"row height beyond any page",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"table\",\"table\":{\"rowHeight\":1e300}}]}",
                   "\"rowHeight\""},
        BrokenCase{"line width beyond any page",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"line\",\"lineWidth\":-1}]}",
                   "\"lineWidth\""},
        BrokenCase{"cell spanning no column",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":2,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"table\",\"table\":{\"footer\":[{\"cells\":[\"a\"],\"spans\":[0]}]}}]}",
                   "\"spans\""},
        BrokenCase{"sum without a name",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":2,\"kind\":\"list\",\"sums\":[{"
                   "\"value\":\"Netto\"}]}",
                   "Summe ohne Namen"},
        BrokenCase{"colour of 16 bits a channel with a stray sign",
                   "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":[{"
                   "\"type\":\"text\",\"textColor\":\"#+fff1234567890ab\"}]}",
                   "ungültige Farbe"}));

// A file of the first format version reads with the defaults of what it lacks and is written as the
// current version.
TEST(LayoutFile, AFileOfTheFirstVersionIsReadAndWrittenAsTheCurrentOne)
{
    const QByteArray first =
        "{\"format\":\"zorbel-vendrak-layout\",\"version\":1,\"kind\":\"list\",\"objects\":["
        "{\"type\":\"text\",\"name\":\"Kopf\",\"text\":\"{Titel}\",\"condition\":{\"page\":\"last\","
        "\"requires\":\"Titel\"}},"
        "{\"type\":\"table\",\"table\":{\"columns\":[{\"title\":\"A\",\"width\":20},{\"title\":\"B\","
        "\"width\":30}],\"footer\":[{\"cells\":[\"Summe\",\"{Summe}\"],\"bold\":false}]}}]}";
    const LayoutReadResult read = parseLayout(first, QStringLiteral("alt.lst"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    ASSERT_EQ(read.layout.objects.size(), 2);
    const LayoutObject& head = read.layout.objects[0];
    EXPECT_EQ(head.condition, (Condition{PageCondition::LastPage, QStringLiteral("Titel"), QString()}));
    EXPECT_FALSE(head.followsTable);
    EXPECT_FALSE(head.dropEmptyLines);
    const TableSpec& table = read.layout.objects[1].table;
    ASSERT_EQ(table.footer.size(), 1);
    EXPECT_EQ(table.footer[0].cells, (QStringList{QStringLiteral("Summe"), QStringLiteral("{Summe}")}));
    EXPECT_FALSE(table.footer[0].bold);
    EXPECT_EQ(table.footer[0].span(0), 1);
    EXPECT_TRUE(table.carryBottom.isEmpty());
    EXPECT_TRUE(read.layout.sums.isEmpty());

    const QByteArray written = layoutToJson(read.layout);
    EXPECT_TRUE(written.contains("\"version\": 2"));
    const LayoutReadResult again = parseLayout(written, QStringLiteral("neu.lst"));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.layout, read.layout);
}

// Colours of 16 bits a channel, with and without alpha, come back unchanged; colours of 8 bits
// keep their short names.
TEST(LayoutFile, ColoursComeBackUnchanged)
{
    Layout layout = newLayout(ProjectKind::List);
    LayoutObject text;
    text.type = ObjectType::Text;
    text.textColor = QColor::fromRgba64(0x1234, 0x5678, 0x9abc);
    text.fillColor = QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0x8001);
    text.lineColor = QColor(10, 20, 30, 40);
    layout.objects.append(text);
    const QByteArray json = layoutToJson(layout);
    EXPECT_TRUE(json.contains("\"#123456789abc\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"#8001123456789abc\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"#280a141e\"")) << json.toStdString();
    const LayoutReadResult read = parseLayout(json, QStringLiteral("farben.lst"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.layout, layout);
    EXPECT_EQ(read.layout.objects.back().fillColor.rgba64(), text.fillColor.rgba64());
}

TEST(LayoutFile, MissingFileAndWrongKindAreReported)
{
    zv::test::TempFolder folder;
    Job job;
    const QString missing = folder.file(QStringLiteral("fehlt.lst"));
    EXPECT_EQ(job.start(ProjectKind::List, missing, PrintMode::ChosenByUser), result::LayoutMissing);
    EXPECT_TRUE(job.lastErrorText().contains(QStringLiteral("nicht gefunden")));
    EXPECT_TRUE(job.lastErrorText().contains(missing));

    EXPECT_EQ(job.start(ProjectKind::List, test::testLayout(QStringLiteral("test_etikett.lbl")),
                        PrintMode::Preview),
              result::WrongKind);
    EXPECT_FALSE(job.lastErrorText().isEmpty());
}

} // namespace
} // namespace zv::report
