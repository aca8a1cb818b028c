#pragma once

#include "platform/report/job_core.h"

#include <QPointer>
#include <optional>
#include <utility>

class QPrinter;
class QWidget;

namespace zv::report
{

class ProgressBox;

// The printer that a print goes to.
struct PrinterInfo {
    QString name;
    QString port;
};

// One print job of a window: the job without windows (JobCore) with the progress box, the options
// dialog, the printer, the preview window, the project-file dialog and the designer. A window keeps
// one job for all its prints.
//
// Order of a print: define variables (and fields), start() or startWithProgressBox(), the options,
// optionsDialog(), then for each page print() and for each row printRow() (lists), or print() per
// label or card; end().
class Job : public JobCore
{
    Q_OBJECT
  public:
    explicit Job(QObject* parent = nullptr);
    ~Job() override;

    // Starts a print with a progress box, owned by `parent` and captioned `boxTitle`, in which the user
    // can abort the print.
    int startWithProgressBox(ProjectKind kind, const QString& layoutPath, PrintMode mode, QWidget* parent,
                             const QString& boxTitle);
    // The options dialog: target, printer, export file, copies, pages, start position.
    int optionsDialog(QWidget* parent, const QString& title);
    PrinterInfo printerInfo() const;
    // The printer of a print to "PRN" or "FILE"; made on first use.
    QPrinter& printer();

    // Shows the preview that the last print of this job wrote for a layout, in a viewer window; Failed
    // (nothing shown) when the last print went elsewhere.
    int showPreview(const QString& layoutPath, QWidget* parent);
    // The project-file dialog. With `allowNew` a name of a file that does not exist yet is taken.
    // Ok with the path in `path`, UserAbort when cancelled.
    int selectProjectFile(QWidget* parent, const QString& title, ProjectKind kind, bool allowNew,
                          QString& path);
    // Opens the designer on a layout file (created when missing) and returns when it closes.
    int design(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath);

  protected:
    void showProgress(const QString& text, int percent) override;
    bool abortRequested() override;
    void closeProgress() override;
    std::unique_ptr<OutputSink> openPrinterSink(const QString& target, const QString& file,
                                                QString& error) override;

  private:
    // Lets the progress box answer, at most every tenth of a second unless `force`d.
    void pumpEvents(bool force);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> filePrinter_;
    QPointer<ProgressBox> box_;
    qint64 lastPump_ = 0;
    // The progress given since the box last answered: its text and percent.
    std::optional<std::pair<QString, int>> pendingProgress_;
};

// Forgets the output chosen last in an options dialog, so that the next one offers the print's own
// target and file, as at the start of the program (for a test that checks what a print offers).
void forgetLastOutput();

} // namespace zv::report
