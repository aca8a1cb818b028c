// Labels on a sheet and cards, read back from the preview file.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/layout_file.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/job.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

// The texts of a page with the top left corner of each.
std::vector<std::pair<QString, QPointF>> texts(const Page& page)
{
    std::vector<std::pair<QString, QPointF>> out;
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            out.emplace_back(t->text, t->rect.topLeft());
    return out;
}

class SheetPrint : public ::testing::Test
{
  protected:
    // Prints `count` items, each with "Name" = "Nr <i>", to the preview file; returns its pages.
    std::vector<Page> printItems(ProjectKind kind, const QString& layout, int count,
                                 const std::function<void()>& options = {})
    {
        EXPECT_EQ(job.start(kind, layout, PrintMode::Preview), result::Ok)
            << job.lastErrorText().toStdString();
        if (options)
            options();
        for (int i = 1; i <= count; ++i) {
            job.startDefinitions();
            job.defineVariable(QStringLiteral("Name"), QStringLiteral("Nr %1").arg(i), ValueType::Text);
            job.defineVariable(QStringLiteral("Firma_Name"), QStringLiteral("Firma"), ValueType::Text);
            EXPECT_EQ(job.print(), result::Ok);
        }
        EXPECT_EQ(job.end(), result::Ok) << job.lastErrorText().toStdString();
        PreviewDocument doc = readPreviewFile(Job::previewFile(layout));
        EXPECT_TRUE(doc.ok) << doc.error.toStdString();
        return doc.pages;
    }

    QString cardLayout(int rows, int columns)
    {
        Layout layout = newLayout(ProjectKind::Card);
        layout.sheet = SheetSetup{rows, columns, 210.0 / columns, 297.0 / rows, 0, 0, 0, 0};
        LayoutObject text;
        text.rect = QRectF(10, 10, 80, 10);
        text.text = QStringLiteral("Karte {Name} Seite {@Seite}");
        layout.objects = {text};
        const QString path = folder.file(QStringLiteral("karte.crd"));
        EXPECT_TRUE(writeLayoutFile(layout, path, nullptr));
        return path;
    }

    zv::test::TempFolder folder;
    Job job;
};

TEST_F(SheetPrint, LabelsBeginAtTheStartPositionAndFillTheSheetRowByRow)
{
    const QString path = folder.file(QStringLiteral("etikett.lbl"));
    ASSERT_TRUE(QFile::copy(test::testLayout(QStringLiteral("test_etikett.lbl")), path));
    const auto pages = printItems(ProjectKind::Label, path, 22, [this] {
        EXPECT_EQ(job.itemsPerPage(), 24);
        job.setStartPosition(5);
    });
    ASSERT_EQ(pages.size(), 2u); // positions 5 to 24 on the first sheet, two labels on the second
    std::vector<std::pair<QString, QPointF>> addresses;
    for (const auto& [text, at] : texts(pages[0]))
        if (text.startsWith(QStringLiteral("Nr ")))
            addresses.emplace_back(text, at);
    ASSERT_EQ(addresses.size(), 20u);
    // Position 5 is row 2, column 2 of the 3 × 8 sheet of 70 × 37 mm (top margin 0.5 mm).
    EXPECT_EQ(addresses[0].first, QStringLiteral("Nr 1\n\n "));
    EXPECT_DOUBLE_EQ(addresses[0].second.x(), 70 + 5);
    EXPECT_DOUBLE_EQ(addresses[0].second.y(), 0.5 + 37 + 9);
    EXPECT_DOUBLE_EQ(addresses[1].second.x(), 140 + 5);
    EXPECT_DOUBLE_EQ(addresses[2].second.x(), 0 + 5);
    EXPECT_DOUBLE_EQ(addresses[2].second.y(), 0.5 + 2 * 37 + 9);
    const auto second = texts(pages[1]);
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const auto& t) {
        return t.first.startsWith(QStringLiteral("Nr 21")) && t.second == QPointF(5, 0.5 + 9);
    }));
}

TEST_F(SheetPrint, CardCopiesAreRepeatedByTheEngineUnlessTheCallerReadsThem)
{
    const QString path = cardLayout(1, 1);
    auto pages =
        printItems(ProjectKind::Card, path, 3, [this] { job.setPrintOption(PrintOption::Copies, 2); });
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(texts(pages[0]).front().first, QStringLiteral("Karte Nr 1 Seite 1"));
    EXPECT_EQ(texts(pages[1]).front().first, QStringLiteral("Karte Nr 1 Seite 2"));
    EXPECT_EQ(texts(pages[5]).front().first, QStringLiteral("Karte Nr 3 Seite 6"));

    // A caller that reads the copies prints them itself; the engine then prints each card once.
    pages = printItems(ProjectKind::Card, path, 3, [this] {
        job.setPrintOption(PrintOption::Copies, 2);
        EXPECT_EQ(job.printOption(PrintOption::Copies), 2);
    });
    EXPECT_EQ(pages.size(), 3u);
}

TEST_F(SheetPrint, CardPageRangeLeavesOtherPagesOut)
{
    const QString path = cardLayout(2, 1); // two cards a page
    const auto pages = printItems(ProjectKind::Card, path, 7, [this] {
        EXPECT_EQ(job.itemsPerPage(), 2);
        job.setPrintOption(PrintOption::FirstPage, 2);
        job.setPrintOption(PrintOption::LastPage, 3);
    });
    ASSERT_EQ(pages.size(), 2u);
    const auto page2 = texts(pages[0]);
    ASSERT_EQ(page2.size(), 2u);
    EXPECT_EQ(page2[0].first, QStringLiteral("Karte Nr 3 Seite 2"));
    EXPECT_EQ(page2[1].first, QStringLiteral("Karte Nr 4 Seite 2"));
    EXPECT_DOUBLE_EQ(page2[1].second.y(), 148.5 + 10);
    EXPECT_EQ(texts(pages[1])[1].first, QStringLiteral("Karte Nr 6 Seite 3"));
}

TEST_F(SheetPrint, ConditionsAndPicturesFollowTheValues)
{
    Layout layout = newLayout(ProjectKind::Card);
    LayoutObject onlyWhenSet;
    onlyWhenSet.rect = QRectF(10, 10, 50, 10);
    onlyWhenSet.text = QStringLiteral("gesperrt");
    onlyWhenSet.condition.requiresValue = QStringLiteral("Gesperrt");
    LayoutObject picture;
    picture.type = ObjectType::Picture;
    picture.rect = QRectF(10, 30, 40, 40);
    picture.pictureVariable = QStringLiteral("Bild");
    layout.objects = {onlyWhenSet, picture};
    const QString path = folder.file(QStringLiteral("bedingt.crd"));
    ASSERT_TRUE(writeLayoutFile(layout, path, nullptr));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picturePath = folder.file(QStringLiteral("bild.png"));
    ASSERT_TRUE(image.save(picturePath));

    ASSERT_EQ(job.start(ProjectKind::Card, path, PrintMode::Preview), result::Ok);
    for (const char* blocked : {"0", "-1"}) {
        job.startDefinitions();
        job.defineVariable(QStringLiteral("Gesperrt"), QString::fromLatin1(blocked), ValueType::Boolean);
        job.defineVariable(QStringLiteral("Bild"), picturePath, ValueType::Picture);
        ASSERT_EQ(job.print(), result::Ok);
    }
    ASSERT_EQ(job.end(), result::Ok);
    PreviewDocument doc = readPreviewFile(Job::previewFile(path));
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(texts(doc.pages[0]).empty());
    ASSERT_EQ(texts(doc.pages[1]).size(), 1u);
    EXPECT_EQ(std::get<ImageItem>(doc.pages[0].items.back()).source, picturePath);
    EXPECT_EQ(doc.images.image(picturePath).pixelColor(1, 1), QColor(Qt::red))
        << "the picture travels in the file";
}

} // namespace
} // namespace zv::report
