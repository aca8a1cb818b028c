// A document print as the printing windows run it, call by call through the adapter.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/print/ui/preview_widget.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/report/ui/report_calls.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

class ReportCalls : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Each case as at the program's start, whatever output an earlier print chose.
        forgetLastOutput();
        layout = folder.file(QStringLiteral("rechnung.lst"));
        ASSERT_TRUE(QFile::copy(test::testLayout(QStringLiteral("test_liste.lst")), layout));
    }
    // Accepts the next options dialog as the user would.
    static void acceptNextDialog()
    {
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
    }

    // A preview run of 60 rows: 45 on the first page, 15 and the footer on the second.
    void runPreview()
    {
        Job& job = control.job();
        LlPreviewDeleteFilesA(job, layout, QString());
        ASSERT_EQ(LlPrintStartA(job, 2, layout, 512, 0), 0);
        LlSetOption(job, 135, 0);
        int rows = 60;
        while (rows > 0) {
            LlDefineVariableExtA(job, QStringLiteral("Titel"), QStringLiteral("Vorschau"), 0x10000000);
            ASSERT_EQ(LlPrint(job), 0);
            while (rows > 0 && LlPrintFields(job) == 0)
                --rows;
        }
        LlPrintEnd(job, 0);
    }

    zv::test::TempFolder folder;
    ReportControl control;
    QString layout;
};

TEST_F(ReportCalls, APrintRunExportsEveryPositionAndReadsTheFileBack)
{
    constexpr int Positions = 120;
    Job& job = control.job();
    LlSetOption(job, 21, -1);
    LlDefineVariableStart(job);
    LlDefineFieldExtA(job, QStringLiteral("Bezeichnung"), QStringLiteral("Zeile 0001"), 0x10000000,
                      QString());
    LlDefineVariableExtA(job, QStringLiteral("Titel"), QStringLiteral("Rechnung"), 0x10000000, QString());
    LlSetOptionStringA(job, 12, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, QString(), QStringLiteral("Export.SendAsMailAvailable"), QStringLiteral("0"));
    QWidget window;
    ASSERT_EQ(LlPrintWithBoxStartA(job, 2, layout, 2048, 1, &window, QStringLiteral("Drucken...")), 0);
    LlPrintSetOption(job, 0, -32768);
    LlPrintSetOption(job, 1, -32768);
    LlSetOptionStringA(job, 18, QStringLiteral("PDF;PICTURE_JPEG;PICTURE_BMP"));
    acceptNextDialog();
    ASSERT_EQ(LlPrintOptionsDialogA(job, &window, QStringLiteral("Ausgabe-Format wählen")), 0);
    QString printer, port;
    LlPrintGetPrinterInfoA(job, printer, 80, port, 80);

    int row = 1;
    bool done = false;
    int last = 0;
    QStringList progress;
    while (row <= Positions && !done && LlPrintGetCurrentPage(job) <= LlPrintGetOption(job, 6)) {
        LlDefineVariableStart(job);
        if (LlPrintIsVariableUsedA(job, QStringLiteral("Titel")))
            LlDefineVariableExtA(job, QStringLiteral("Titel"), QStringLiteral("Rechnung 4711"), 0x10000000);
        ASSERT_FALSE(LlPrintIsVariableUsedA(job, QStringLiteral("Rechnungswährung")));
        last = LlPrint(job);
        ASSERT_EQ(last, 0);
        while (row <= Positions && !done && last == 0) {
            LlDefineFieldExtA(job, QStringLiteral("Bezeichnung"),
                              QStringLiteral("Zeile %1").arg(row, 4, 10, QChar('0')), 0x10000000);
            LlDefineFieldExtA(job, QStringLiteral("Betrag"), QStringLiteral("1234,5"), 0x8000000);
            const int percent = int(std::nearbyint(row * 100.0 / Positions));
            LlPrintSetBoxTextA(job, QStringLiteral("Drucke zu ") + printer, percent);
            last = LlPrintFields(job);
            if (last != -998)
                ++row;
        }
        if (last == -998)
            last = 0;
        else if (last < 0)
            done = true;
    }
    QString target;
    LlPrintGetOptionStringA(job, 2, target, 255);
    ASSERT_EQ(LlPrintEnd(job, 0), 0);
    EXPECT_EQ(target, QStringLiteral("PDF")) << "the first target offered";

    QString file, path;
    LlXGetParameterA(job, 1, target, QStringLiteral("Export.File"), file, 255);
    LlXGetParameterA(job, 1, target, QStringLiteral("Export.Path"), path, 255);
    EXPECT_EQ(path + file, folder.file(QStringLiteral("rechnung.pdf")));
    const QStringList pages = test::pdfPageTexts(path + file);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rechnung 4711")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Zeile 0120")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1.234,50")));
}

TEST_F(ReportCalls, APreviewRunWritesTheFileBesideTheLayoutForTheViewer)
{
    Job& job = control.job();
    ASSERT_NO_FATAL_FAILURE(runPreview());
    const QString preview = folder.file(QStringLiteral("rechnung.LL"));
    ASSERT_EQ(Job::previewFile(layout), preview);
    ASSERT_TRUE(QFileInfo::exists(preview));

    PreviewViewer viewer;
    viewer.setFile(preview);
    EXPECT_EQ(viewer.file(), preview);
    EXPECT_EQ(viewer.pageCount(), 2);
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.setCurrentPage(5);
    EXPECT_EQ(viewer.currentPage(), 2);
    EXPECT_EQ(viewer.findChild<QLabel*>(QStringLiteral("pageText"))->text(), QStringLiteral("Seite 2 von 2"));
    auto* pages = viewer.findChild<zv::print::PreviewWidget*>(QStringLiteral("previewPage"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->previewPage(), 2);
    const double before = pages->zoom();
    viewer.setZoom(2 * viewer.zoom());
    EXPECT_NEAR(pages->zoom(), 2 * before, 0.01);
    viewer.setFile(QString());
    EXPECT_EQ(viewer.pageCount(), 0);

    // The preview window shows the file the run wrote.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(LlPreviewDisplayA(job, layout, QString(), nullptr), 0);
    // After a print that went elsewhere the file left behind is not shown.
    ASSERT_EQ(LlPrintStartA(job, 2, layout, 2048, 0), 0);
    job.setTarget(QStringLiteral("PDF"));
    LlPrint(job);
    LlPrintEnd(job, 0);
    ASSERT_TRUE(QFileInfo::exists(preview));
    EXPECT_LT(LlPreviewDisplayA(job, layout, QString(), nullptr), 0);

    LlPreviewDeleteFilesA(job, layout, QString());
    EXPECT_FALSE(QFileInfo::exists(preview));
    EXPECT_LT(LlPreviewDisplayA(job, layout, QString(), nullptr), 0) << "no preview file: nothing shown";
}

TEST_F(ReportCalls, AClearedViewerShowsNoPagesAndThenTheNextFile)
{
    ASSERT_NO_FATAL_FAILURE(runPreview());
    const QString preview = folder.file(QStringLiteral("rechnung.LL"));
    PreviewViewer viewer;
    auto* pages = viewer.findChild<zv::print::PreviewWidget*>(QStringLiteral("previewPage"));
    auto* pageText = viewer.findChild<QLabel*>(QStringLiteral("pageText"));
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(pageText, nullptr);
    for (int round = 0; round < 2; ++round) {
        viewer.setFile(preview);
        viewer.setCurrentPage(2);
        ASSERT_EQ(viewer.pageCount(), 2);
        viewer.clear();
        EXPECT_EQ(viewer.file(), QString());
        EXPECT_EQ(viewer.pageCount(), 0);
        EXPECT_EQ(viewer.currentPage(), 0);
        EXPECT_EQ(pages->pageCount(), 0);
        EXPECT_EQ(pageText->text(), QString());
    }
    viewer.setFile(preview);
    EXPECT_EQ(viewer.file(), preview);
    EXPECT_EQ(viewer.pageCount(), 2);
    EXPECT_EQ(viewer.currentPage(), 1);
    EXPECT_EQ(pageText->text(), QStringLiteral("Seite 1 von 2"));
}

TEST_F(ReportCalls, ALabelRunWithCopiesReadByTheCaller)
{
    const QString labels = folder.file(QStringLiteral("etikett.lbl"));
    ASSERT_TRUE(QFile::copy(test::testLayout(QStringLiteral("test_etikett.lbl")), labels));
    Job& job = control.job();
    LlDefineVariableStart(job);
    LlDefineVariableExtA(job, QStringLiteral("Name"), QStringLiteral("Name"), 0x10000000);
    ASSERT_EQ(LlPrintWithBoxStartA(job, 1, labels, 2048, 1, nullptr, QStringLiteral("Drucken...")), 0);
    LlPrintSetOption(job, 1, -32768);
    LlPrintSetOption(job, 0, 3); // as if chosen in the dialog
    job.setTarget(QStringLiteral("PRV"));
    const int copies = LlPrintGetOption(job, 0);
    LlPrintSetOption(job, 0, 1);
    EXPECT_EQ(LlPrintGetItemsPerPage(job), 24);
    for (int k = 0; k < copies; ++k) {
        LlDefineVariableStart(job);
        LlDefineVariableExtA(job, QStringLiteral("Name"), QStringLiteral("Müller"), 0x10000000);
        ASSERT_EQ(LlPrint(job), 0);
    }
    LlPrintEnd(job, 0);
    EXPECT_EQ(control.afterPrint(115), 0);
    const PreviewDocument doc = readPreviewFile(Job::previewFile(labels));
    ASSERT_EQ(doc.pages.size(), 1u);
    int names = 0;
    for (const PageItem& item : doc.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text.startsWith(QStringLiteral("Müller")))
            ++names;
    EXPECT_EQ(names, 3);
}

TEST_F(ReportCalls, TheProjectFileDialogTakesANewNameOnlyWhenAllowed)
{
    const QString typed = folder.file(QStringLiteral("neue_liste"));
    auto answer = [typed](bool accept) {
        QTimer::singleShot(0, [typed, accept] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    QString path = QString(QChar(0)) + QString(254, QChar(' '));
    answer(true);
    ASSERT_EQ(control.selectProjectFile(nullptr, QStringLiteral("Liste auswählen"), 0x8002, path), 0);
    EXPECT_EQ(path, typed + QStringLiteral(".lst")) << "the extension of the kind is added";

    QString unchanged = QStringLiteral("vorher");
    answer(false);
    EXPECT_EQ(control.selectProjectFile(nullptr, QStringLiteral("Liste auswählen"), 0x8002, unchanged), -99);
    EXPECT_EQ(unchanged, QStringLiteral("vorher"));
}

TEST(ReportCallCodes, TypeAndKindCodesMap)
{
    EXPECT_EQ(valueTypeOfCode(0x2000000), ValueType::Boolean);
    EXPECT_EQ(valueTypeOfCode(0x8000000), ValueType::Number);
    EXPECT_EQ(valueTypeOfCode(0x10000000), ValueType::Text);
    EXPECT_EQ(valueTypeOfCode(0x20000000), ValueType::Picture);
    EXPECT_EQ(projectKindOfCode(1), ProjectKind::Label);
    EXPECT_EQ(projectKindOfCode(0x8002), ProjectKind::List);
    EXPECT_EQ(projectKindOfCode(32771), ProjectKind::Card);
}

} // namespace
} // namespace zv::report
