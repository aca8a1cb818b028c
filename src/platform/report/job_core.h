#pragma once

#include "platform/report/page_content.h"
#include "platform/report/report_types.h"
#include "platform/report/value_set.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zv::report
{

class CompiledLayout;
class OutputSink;
class PageComposer;

// What the options dialog shows and what the user chose.
struct PrintChoice {
    QStringList targets; // offered, in order
    QString target;
    QString exportFile; // full path of the file of a file target
    int copies = 1;
    bool showCopies = true;
    int firstPage = 1;
    int lastPage = 32767;
    bool showPages = true;
    int startPosition = 1;
    int itemsPerPage = 0; // labels: positions on the sheet; 0: no start position
};

// The part of a print job without windows: the variables and fields the caller defines, the print
// started on a layout, its pages and rows, and the output to every target but the printer. The job
// of the windows (Job) adds the progress box, the options dialog, the printer, the preview window,
// the file dialog and the designer.
//
// Order of a print: define variables (and fields), start(), the options, then for each page print()
// and for each row printRow() (lists), or print() per label or card; end().
// Results: result::Ok, result::UserAbort (-99), result::PageFull (-998, printRow only), other negatives
// are failures, described by lastErrorText().
class JobCore : public QObject
{
    Q_OBJECT
  public:
    explicit JobCore(QObject* parent = nullptr);
    ~JobCore() override;

    // ---- definitions ----
    // Empties the variables; the fields stay defined (a row defines its fields anew).
    void startDefinitions();
    void defineVariable(const QString& name, const QString& contents, ValueType type);
    void defineField(const QString& name, const QString& contents, ValueType type);
    // Whether the started print's layout uses a variable or field; true while no print is started.
    bool isUsed(const QString& name) const;
    // The variables and fields defined, for the designer's name list.
    const ValueSet& values() const { return values_; }
    // Carriage returns in contents become line breaks ("\r\n" and "\r" → "\n"). On by default.
    void setConvertLineBreaks(bool on) { convertLineBreaks_ = on; }

    // ---- options before the start ----
    // The targets the options dialog offers, e.g. {"PRN","PDF"}; empty: all targets.
    void setAllowedTargets(const QStringList& targets);
    QStringList allowedTargets() const;
    // An export parameter ("Export.File", "Export.Path", "Export.Quiet", ...); an empty target sets it
    // for every target.
    void setExportParameter(const QString& target, const QString& name, const QString& value);
    // The parameter as the print used it: "Export.File" is the file name, "Export.Path" its folder with a
    // trailing "/", so that path followed by file is the file written.
    QString exportParameter(const QString& target, const QString& name) const;

    // ---- the print ----
    // Starts a print of a layout file.
    // LayoutMissing / LayoutBroken / WrongKind when the file cannot be printed (lastErrorText says why).
    int start(ProjectKind kind, const QString& layoutPath, PrintMode mode);
    bool isStarted() const { return started_; }
    // Options: Copies, FirstPage, LastPage. setPrintOption(o, HiddenInDialog) hides it in the dialog.
    void setPrintOption(PrintOption option, int value);
    int printOption(PrintOption option);
    // The first label position on the first sheet (1-based, row by row).
    void setStartPosition(int position) { startPosition_ = position; }
    int startPosition() const { return startPosition_; }
    // Chooses the target without the dialog (one of the allowed ones).
    void setTarget(const QString& target);
    // What the options dialog offers for the started print (NotStarted without one).
    int offeredChoice(PrintChoice& choice);
    // Takes what the user chose in the options dialog.
    void takeChoice(const PrintChoice& chosen);
    // The page that the next print() begins (lists: while a page is open and not full, that page).
    int currentPage() const;
    int itemsPerPage() const;
    // Lists: begins a page. Labels and cards: prints one item.
    int print();
    // Lists: prints the fields as one row. PageFull: the row did not fit; call print() and send it again.
    int printRow();
    void setProgress(const QString& text, int percent);
    // The target that the print used ("PRN", "PDF", ...).
    QString target() const { return target_; }
    // Ends the print and completes its output.
    int end();
    QString lastErrorText() const { return lastError_; }
    // The files the last print wrote.
    QStringList writtenFiles() const { return writtenFiles_; }

    // ---- preview files ----
    static QString previewFile(const QString& layoutPath);
    void deletePreviewFiles(const QString& layoutPath);

  protected:
    // Drops the started print, its pages and its output unfinished.
    void resetPrint();
    // The progress of a running print, shown by the job of the windows.
    virtual void showProgress(const QString& text, int percent) {}
    // Whether the user asked to abort the running print.
    virtual bool abortRequested() { return false; }
    // The print ended or was replaced: its progress goes.
    virtual void closeProgress() {}
    // The sink of the printer targets ("PRN", "FILE") writing `file` (FILE); nullptr with `error` set
    // when there is none.
    virtual std::unique_ptr<OutputSink> openPrinterSink(const QString& target, const QString& file,
                                                        QString& error);

  private:
    int fail(int code, const QString& message);
    int checkAbort();
    bool receivePage(Page&& page, int number);
    bool outputPage(const Page& page);
    bool releaseHeldPages(int pageCount);
    bool openSink();
    QString exportFilePath() const;
    QString normalised(const QString& contents) const;

    ValueSet values_;
    bool convertLineBreaks_ = true;
    QStringList allowedTargets_;
    QHash<QString, QString> exportParams_; // "target|name" → value; "|name" for every target

    bool started_ = false;
    bool printing_ = false;
    bool aborted_ = false;
    ProjectKind kind_ = ProjectKind::List;
    QString layoutPath_;
    PrintMode mode_ = PrintMode::ChosenByUser;
    QString target_;
    int copies_ = 1;
    bool copiesRead_ = false;
    int firstPage_ = 1;
    int lastPage_ = AllPages;
    bool copiesHidden_ = false;
    bool pagesHidden_ = false;
    int startPosition_ = 1;
    QString lastError_;
    QStringList writtenFiles_;

    std::unique_ptr<CompiledLayout> layout_;
    std::unique_ptr<PageComposer> composer_;
    std::unique_ptr<OutputSink> sink_;
    std::unique_ptr<ImageStore> images_;
    std::vector<std::pair<Page, int>> heldPages_; // pages waiting for the page count
    int sinkPages_ = 0;
};

} // namespace zv::report
