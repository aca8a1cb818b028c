// The list, item and preview runs: every row once over the pages, one label per copy, and how a
// cancel, a failure of the engine and an exception end a run.
#include "report_test_support.h"
#include "support/dialog_answers.h"
#include "support/temp_folder.h"

#include "platform/report/ui/job.h"
#include "platform/report/ui/print_runs.h"
#include "platform/report/ui/printer_query.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zv::report
{
namespace
{

using Outcome = RunResult::Outcome;

const QString Failure = QStringLiteral("Fehler beim Testdruck");

// The rows of the test list: "Zeile 0001", ...
ListRows testRows(int count)
{
    return {count,
            [](JobCore& job) {
                job.startDefinitions();
                job.defineVariable(QStringLiteral("Titel"), QStringLiteral("Testliste"), ValueType::Text);
            },
            [](JobCore& job, int row) {
                job.defineField(QStringLiteral("Bezeichnung"),
                                QStringLiteral("Zeile %1").arg(row + 1, 4, 10, QChar('0')), ValueType::Text);
            }};
}

class PrintRuns : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        list = folder.file(QStringLiteral("liste.lst"));
        label = folder.file(QStringLiteral("etikett.lbl"));
        ASSERT_TRUE(QFile::copy(zv::report::test::testLayout(QStringLiteral("test_liste.lst")), list));
        ASSERT_TRUE(QFile::copy(zv::report::test::testLayout(QStringLiteral("test_etikett.lbl")), label));
    }

    PrintRun listRun() const
    {
        return {.layoutPath = list,
                .parent = const_cast<QWidget*>(&window),
                .failureText = Failure,
                .dialogTitle = QStringLiteral("Drucken")};
    }

    zv::test::TempFolder folder;
    ui::ScriptedResponder boxes;
    QWidget window;
    ReportControl control;
    QString list;
    QString label;
};

TEST_F(PrintRuns, AListRunPrintsEveryRowOnceOverThePagesAndNamesTheTarget)
{
    const QString pdf = folder.file(QStringLiteral("liste.pdf"));
    zv::test::answerPrintOptions(QStringLiteral("PDF"), 1, pdf);
    const RunResult result = runList(control.job(), listRun(), testRows(120));

    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.target, QStringLiteral("PDF"));
    EXPECT_TRUE(boxes.shownTexts().isEmpty()) << boxes.shownTexts().join(u'|').toStdString();
    EXPECT_FALSE(control.job().isStarted());
    const QStringList pages = test::pdfPageTexts(pdf);
    ASSERT_GE(pages.size(), 2) << "120 rows take more than one page";
    const QString all = pages.join(QChar('\n'));
    for (int row = 1; row <= 120; ++row)
        EXPECT_EQ(all.count(QStringLiteral("Zeile %1").arg(row, 4, 10, QChar('0'))), 1) << row;
}

// A case of a run's end: what it arranges (and the answer to the options dialog it scripted, which
// the run must take), how the run ends and whether the print's message shows.
struct EndCase {
    const char* name;
    std::function<zv::test::DialogAnswered()> arrange;
    Outcome outcome;
    bool message;
};

TEST_F(PrintRuns, ACancelPassesSilentlyAndAFailureOfTheEngineShowsThePrintsMessage)
{
    const EndCase cases[] = {
        {"options dialog cancelled",
         [] {
             return zv::test::answerNextDialog<QDialog>([](QDialog& dialog) {
                 if (!dialog.findChild<QComboBox*>(QStringLiteral("targetBox")))
                     return false; // the progress box, not the options dialog
                 dialog.reject();
                 return true;
             });
         },
         Outcome::Cancelled, false},
        {"layout missing",
         [this] {
             QFile::remove(list);
             return zv::test::DialogAnswered();
         },
         Outcome::Failed, true},
        {"file not writable",
         [this] {
             // Under a file, where no folder can be made (whoever runs the test).
             QFile datei(folder.file(QStringLiteral("datei")));
             EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
             return zv::test::answerPrintOptions(QStringLiteral("PDF"), 1,
                                                 folder.file(QStringLiteral("datei/liste.pdf")));
         },
         Outcome::Failed, true},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from the whole layout, so that only what it arranges makes the run end.
        if (!QFile::exists(list)) {
            ASSERT_TRUE(QFile::copy(zv::report::test::testLayout(QStringLiteral("test_liste.lst")), list));
        }
        boxes.clearShown();
        const zv::test::DialogAnswered answered = c.arrange();
        const RunResult result = runList(control.job(), listRun(), testRows(3));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(boxes.shownTexts(), c.message ? QStringList{Failure} : QStringList{});
        EXPECT_EQ(result.message, c.message ? Failure : QString());
        EXPECT_FALSE(control.job().isStarted());
        if (answered) {
            EXPECT_TRUE(*answered) << "the options dialog was not shown";
        }
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("datei/liste.pdf"))));
}

TEST_F(PrintRuns, AnExceptionInARowEndsTheJobAndPassesOn)
{
    zv::test::answerPrintOptions(QStringLiteral("PDF"), 1, folder.file(QStringLiteral("liste.pdf")));
    ListRows rows = testRows(5);
    rows.defineRow = [](JobCore&, int row) {
        if (row == 2)
            throw std::runtime_error("row 3");
    };
    EXPECT_THROW(runList(control.job(), listRun(), rows), std::runtime_error);
    EXPECT_FALSE(control.job().isStarted());
}

TEST_F(PrintRuns, AnItemRunPrintsOneLabelPerCopyEachWithItsOwnDefinitions)
{
    const QString pdf = folder.file(QStringLiteral("etikett.pdf"));
    zv::test::answerPrintOptions(QStringLiteral("PDF"), 3, pdf);
    int copy = 0;
    const RunResult result =
        runItems(control.job(),
                 {.kind = ProjectKind::Label,
                  .layoutPath = label,
                  .parent = &window,
                  .failureText = Failure,
                  .copiesShown = true},
                 [&copy](JobCore& job) {
                     job.defineVariable(QStringLiteral("Name"), QStringLiteral("Kopie %1").arg(++copy),
                                        ValueType::Text);
                 });

    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(copy, 3);
    const QString all = test::pdfPageTexts(pdf).join(QChar('\n'));
    for (const char* text : {"Kopie 1", "Kopie 2", "Kopie 3"})
        EXPECT_EQ(all.count(QString::fromLatin1(text)), 1) << text;
    EXPECT_FALSE(all.contains(QStringLiteral("Kopie 4")));
}

TEST_F(PrintRuns, APreviewRunWritesThePreviewFileAndAFailedOneLeavesNone)
{
    const QString file = JobCore::previewFile(list);
    const RunResult shown = runPreview(control.job(), {ProjectKind::List, list, Failure}, testRows(60));
    EXPECT_EQ(shown.outcome, Outcome::Done);
    EXPECT_EQ(shown.file, file);
    EXPECT_TRUE(QFile::exists(file));

    // A label layout is no list: the start fails, and the older preview is gone as well.
    const RunResult failed =
        runPreview(control.job(), {ProjectKind::Label, list, Failure}, 2, [](JobCore&) {});
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_TRUE(failed.file.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(boxes.shownTexts(), QStringList{Failure});
}

// A print to the preview or to a PDF asks the printing service nothing; a print to the printer asks
// it once for the run, however many prints follow.
TEST_F(PrintRuns, OnlyAPrintToThePrinterAsksForThePrinterAndOnlyOncePerRun)
{
    int fragen = 0;
    setDefaultPrinterQuery([&fragen] {
        ++fragen;
        return QStringLiteral("Büro");
    });
    const RunResult vorschau = runPreview(control.job(), {ProjectKind::List, list, Failure}, testRows(60));
    EXPECT_EQ(vorschau.outcome, Outcome::Done);
    ReportControl pdfDruck;
    pdfDruck.job().setTarget(target::Pdf);
    pdfDruck.job().setExportParameter({}, exportparam::File, folder.file(QStringLiteral("liste.pdf")));
    PrintRun ohneDialog = listRun();
    ohneDialog.optionsDialog = false;
    const RunResult pdf = runList(pdfDruck.job(), ohneDialog, testRows(60));
    EXPECT_EQ(pdf.outcome, Outcome::Done);
    EXPECT_EQ(pdf.target, target::Pdf);
    EXPECT_EQ(fragen, 0);

    ReportControl drucker;
    drucker.job().setTarget(target::Printer);
    EXPECT_EQ(drucker.job().printerInfo().name, QStringLiteral("Büro"));
    ReportControl zweiterDrucker;
    zweiterDrucker.job().setTarget(target::Printer);
    EXPECT_EQ(zweiterDrucker.job().printerInfo().name, QStringLiteral("Büro"));
    EXPECT_EQ(fragen, 1);
    setDefaultPrinterQuery({});
}

// Paints of the progress bars of the application, counted while it lives.
class BarPaints : public QObject
{
  public:
    BarPaints() { qApp->installEventFilter(this); }
    ~BarPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QProgressBar*>(object))
            ++count;
        return false;
    }
};

// The progress box shows the progress as it answers, at most every tenth of a second: a print does
// not wait for the bar to repaint itself with every percent of its rows.
TEST_F(PrintRuns, TheProgressBoxShowsTheProgressWhenItAnswersNotWithEveryPercent)
{
    Job& job = control.job();
    ASSERT_EQ(job.startWithProgressBox(ProjectKind::List, list, PrintMode::ChosenByUser, &window, Failure),
              result::Ok);
    auto* bar = window.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    BarPaints paints;
    // A hundred percent steps within the tenth of a second after the box was shown: no answer of the
    // box is due, so the bar is not painted for them (it was, once per step).
    for (int percent = 1; percent <= 100; ++percent)
        job.setProgress(QStringLiteral("Drucke"), percent);
    EXPECT_LE(paints.count, 2) << "the bar repainted itself for the steps";
    job.end();
}

} // namespace
} // namespace zv::report
