#include "platform/canvas/document_preview.h"
#include "platform/canvas/print_job.h"
#include "platform/canvas/surface.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zv::canvas;

namespace
{

// A document of `pages` pages, each holding the text "Blatt n".
void fill(Surface& s, int pages)
{
    s.startDoc();
    for (int p = 1; p <= pages; ++p) {
        if (p > 1) {
            s.newPage();
        }
        s.paragraph("Blatt " + QString::number(p));
    }
    s.endDoc();
}

class Preview : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fill(surface, 4);
        preview.resize(800, 600);
        preview.setDocument(&surface.document());
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    }
    QToolButton* button(const char* name) { return preview.findChild<QToolButton*>(name); }

    Surface surface;
    PreviewWidget preview;
};

} // namespace

TEST_F(Preview, ButtonsPageAndStopAtTheEnds)
{
    EXPECT_EQ(preview.previewPage(), 1);
    EXPECT_FALSE(button("previousPageButton")->isEnabled());
    QTest::mouseClick(button("nextPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.previewPage(), 2);
    QTest::mouseClick(button("lastPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.previewPage(), 4);
    EXPECT_FALSE(button("nextPageButton")->isEnabled());
    QTest::mouseClick(button("previousPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.previewPage(), 3);
    QTest::mouseClick(button("firstPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.previewPage(), 1);
}

TEST_F(Preview, KeysPageAndZoom)
{
    preview.setFocus();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &preview;
    QTest::keyClick(target, Qt::Key_PageDown);
    QTest::keyClick(target, Qt::Key_PageDown);
    EXPECT_EQ(preview.previewPage(), 3);
    QTest::keyClick(target, Qt::Key_PageUp);
    EXPECT_EQ(preview.previewPage(), 2);
    QTest::keyClick(target, Qt::Key_End);
    EXPECT_EQ(preview.previewPage(), 4);
    QTest::keyClick(target, Qt::Key_Home);
    EXPECT_EQ(preview.previewPage(), 1);

    preview.setZoom(100);
    QTest::keyClick(target, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(preview.zoom(), 125);
    QTest::keyClick(target, Qt::Key_Minus);
    QTest::keyClick(target, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(preview.zoom(), 75);
}

TEST_F(Preview, PageAndZoomAreHeldToTheirBounds)
{
    preview.setPreviewPage(99);
    EXPECT_EQ(preview.previewPage(), 4);
    preview.setPreviewPage(-3);
    EXPECT_EQ(preview.previewPage(), 1);
    preview.setZoom(5000);
    EXPECT_DOUBLE_EQ(preview.zoom(), 400);
    preview.setZoom(1);
    EXPECT_DOUBLE_EQ(preview.zoom(), 10);
    preview.setZoomMode(PreviewWidget::ZoomMode::WholePage);
    EXPECT_GE(preview.zoom(), 10);
    EXPECT_LE(preview.zoom(), 400);
}

TEST_F(Preview, ANewDocumentShowsItsFirstPage)
{
    preview.setPreviewPage(3);
    Surface other;
    fill(other, 2);
    preview.setDocument(&other.document());
    EXPECT_EQ(preview.previewPage(), 1);
    EXPECT_EQ(preview.pageCount(), 2);
    preview.setDocument(nullptr);
    EXPECT_EQ(preview.previewPage(), 0);
}

TEST_F(Preview, ADocumentRebuiltUnderThePreviewIsShownSafely)
{
    preview.setPreviewPage(4);
    fill(surface, 2); // the same document object, now shorter
    preview.setZoomMode(PreviewWidget::ZoomMode::TwoPages);
    preview.repaint();
    EXPECT_EQ(preview.previewPage(), 2);
}

namespace
{

// Prints a document of `pages` pages on a PDF printer, the pages `from` to `to` (0: all), and
// returns the texts of the printed pages.
QStringList printToPdf(int pages, int from, int to)
{
    Surface s;
    fill(s, pages);
    zv::test::TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file("druck.pdf"));
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    EXPECT_EQ(printDocument(s.document(), printer, nullptr), PrintResult::Printed);
    QPdfDocument pdf;
    EXPECT_EQ(pdf.load(folder.file("druck.pdf")), QPdfDocument::Error::None);
    QStringList texts;
    for (int p = 0; p < pdf.pageCount(); ++p) {
        texts.append(pdf.getAllText(p).text().trimmed());
    }
    return texts;
}

} // namespace

TEST(PrintJob, PrintsTheSamePagesAsThePreview)
{
    EXPECT_EQ(printToPdf(3, 0, 0), (QStringList{"Blatt 1", "Blatt 2", "Blatt 3"}));
}

TEST(PrintJob, PrintsThePageRangeOfThePrinter)
{
    EXPECT_EQ(printToPdf(4, 2, 3), (QStringList{"Blatt 2", "Blatt 3"}));
}
