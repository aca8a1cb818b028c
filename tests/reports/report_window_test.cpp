#include "platform/canvas/document_preview.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "platform/ui/messages/scripted_responder.h"
#include "sample_report.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using zv::test::SampleJournal;
using zv::test::SampleStockList;

namespace
{

ReportContext contextOfTheDay()
{
    ReportContext c;
    c.today = QDate(2018, 3, 5);
    return c;
}

bool isArticle(const QString& text)
{
    return text.startsWith("A-") && text.size() == 7;
}

} // namespace

TEST(ReportWindow, SampleListOverSeveralPages)
{
    SampleStockList window(400, contextOfTheDay());
    window.load();
    const canvas::Document& doc = window.vp().document();
    ASSERT_GE(doc.pageCount(), 4);
    EXPECT_TRUE(doc.ended());

    // Page 1: the dated header, then the table header drawn by the data procedure, no footer.
    const QStringList first = doc.page(0).texts();
    EXPECT_EQ(first.mid(0, 6), (QStringList{"Artikel-Bestandliste", "05.03.2018", "Bestellnummer",
                                            "Bezeichnung", "Bestand", "Mindest"}));
    EXPECT_TRUE(doc.page(0).footer.isEmpty());

    int next = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList texts = doc.page(p).texts();
        if (p > 0) {
            EXPECT_EQ(texts.mid(0, 4), (QStringList{"Bestellnummer", "Bezeichnung", "Bestand", "Mindest"}));
            EXPECT_EQ(doc.page(p).footer, "Seite " + QString::number(p + 1));
            EXPECT_EQ(texts.count("Artikel-Bestandliste"), 0); // the document header stands on page 1 only
        }
        for (const QString& t : texts) {
            if (isArticle(t)) {
                ASSERT_EQ(t, SampleStockList::articleNumber(next));
                ++next;
            }
        }
    }
    EXPECT_EQ(next, 400);

    // The body style: Cambria 10, still bold and italic from the header.
    EXPECT_EQ(window.vp().fontName(), "Cambria");
    EXPECT_DOUBLE_EQ(window.vp().fontSize(), 10);
    EXPECT_TRUE(window.vp().fontItalic());
}

TEST(ReportWindow, ThePdfOfTheReportReadsBackInOrder)
{
    SampleStockList window(250, contextOfTheDay());
    window.load();
    zv::test::TempFolder folder;
    canvas::writePdf(window.vp().document(), folder.file("bestand.pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(folder.file("bestand.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), window.vp().document().pageCount());
    const QString page1 = pdf.getAllText(0).text();
    EXPECT_LT(page1.indexOf("Artikel-Bestandliste"), page1.indexOf("Bestellnummer"));
    EXPECT_LT(page1.indexOf("Bestellnummer"), page1.indexOf("A-00000"));
    const QString page2 = pdf.getAllText(1).text();
    EXPECT_LT(page2.indexOf("Bestellnummer"), page2.indexOf("A-0"));
    EXPECT_TRUE(page2.contains("Seite 2"));
}

TEST(ReportWindow, ExpenseRowContinuesRedBelowTheBlackHeaderAfterABreak)
{
    SampleJournal window(300, contextOfTheDay());
    window.load();
    const canvas::Document& doc = window.vp().document();
    ASSERT_GE(doc.pageCount(), 3);
    for (int p = 1; p < doc.pageCount(); ++p) {
        const print::TextItem* header = nullptr;
        const print::TextItem* firstRow = nullptr;
        for (const auto& item : doc.page(p).items) {
            if (const auto* t = std::get_if<print::TextItem>(&item)) {
                if (!header && t->text == "Belegdatum/Nr.") {
                    header = t;
                }
                if (!firstRow && t->text.startsWith('B') && t->text.size() == 5) {
                    firstRow = t;
                }
            }
        }
        ASSERT_TRUE(header && firstRow) << "page " << p + 1;
        EXPECT_EQ(header->color.rgb(), QColor(Qt::black).rgb());
        const bool expense = SampleJournal::isExpense(firstRow->text.mid(1).toInt());
        EXPECT_EQ(firstRow->color.rgb(), expense ? QColor(255, 0, 0).rgb() : QColor(Qt::black).rgb())
            << "page " << p + 1;
        EXPECT_EQ(doc.page(p).footer, "Buchungen|Seite " + QString::number(p + 1));
    }
}

TEST(ReportWindow, ButtonsPrintAndClose)
{
    SampleStockList window(120, contextOfTheDay());
    int printed = 0;
    const canvas::Document* printedDocument = nullptr;
    window.setPrintFunction([&](const canvas::Document& document, QWidget*) {
        ++printed;
        printedDocument = &document;
        return canvas::PrintResult::Printed;
    });
    window.load();
    window.show();
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_EQ(window.PrintButton()->text(), "&Drucken");
    EXPECT_EQ(window.EndButton()->text(), "&Beenden");
    const int pages = window.vp().document().pageCount();

    QTest::mouseClick(window.PrintButton(), Qt::LeftButton);
    QTest::mouseClick(window.PrintButton(), Qt::LeftButton);
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(printedDocument, &window.vp().document());
    EXPECT_EQ(window.vp().document().pageCount(), pages); // printing leaves the document as it was

    QTest::mouseClick(window.EndButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(ReportWindow, PreviewPagingAndZoomCommands)
{
    SampleStockList window(400, contextOfTheDay());
    window.load();
    window.resize(900, 700);
    window.show();
    canvas::PreviewWidget& preview = window.preview();
    const int pages = preview.pageCount();
    ASSERT_GE(pages, 4);
    EXPECT_EQ(preview.previewPage(), 1);
    window.GoToPreviewPage(2);
    window.GoToPreviewPage(2);
    EXPECT_EQ(preview.previewPage(), 3);
    window.GoToPreviewPage(1);
    EXPECT_EQ(preview.previewPage(), 2);
    window.GoToPreviewPage(3);
    EXPECT_EQ(preview.previewPage(), pages);
    window.GoToPreviewPage(2);
    EXPECT_EQ(preview.previewPage(), pages); // the preview holds the last page
    window.GoToPreviewPage(0);
    EXPECT_EQ(preview.previewPage(), 1);

    preview.setZoom(100);
    window.SetPreviewZoom(2);
    EXPECT_DOUBLE_EQ(preview.zoom(), 125);
    window.SetPreviewZoom(1);
    window.SetPreviewZoom(1);
    EXPECT_DOUBLE_EQ(preview.zoom(), 75);
    window.SetPreviewZoom(3);
    EXPECT_DOUBLE_EQ(preview.zoom(), 400);
    window.SetPreviewZoom(0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 10);

    // The user pages with the keys of the preview.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    preview.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(preview.previewPage(), 2);
}

TEST(ReportWindow, OverflowOfThePageAndZoomArithmeticShowsTheErrorBoxAndChangesNothing)
{
    SampleStockList window(400, contextOfTheDay());
    window.load();
    canvas::PreviewWidget& preview = window.preview();
    preview.setZoom(100);
    preview.setZoomLimits(10, 40000, 25); // the largest zoom is no 16-bit whole number
    ui::ScriptedResponder responder;
    window.SetPreviewZoom(3);
    window.SetPreviewZoom(2);
    EXPECT_DOUBLE_EQ(preview.zoom(), 100);
    ASSERT_EQ(responder.shown().size(), 2);
    EXPECT_TRUE(responder.shown().front().text.contains("Number: 6"));
}

TEST(ReportWindow, ErrorsOfTheDataProcedureGoToTheErrorBoxAndTheWindowStillOpens)
{
    class Failing : public ReportWindow
    {
      public:
        using ReportWindow::ReportWindow;

      protected:
        void ShowDaten() override
        {
            vp().startDoc();
            SetTitle("Liste");
            vp().addTable("kaputt|;", "", "1|", Qt::gray, Qt::white);
        }
    };
    ReportContext c = contextOfTheDay();
    QStringList errors;
    c.Fehler_Anzeigen = [&](const std::exception& e) { errors.append(e.what()); };
    Failing window(ReportFrameSpec{}, c);
    window.load();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(window.preview().pageCount(), 1);
    EXPECT_EQ(window.vp().document().page(0).texts().first(), "Liste");
}
