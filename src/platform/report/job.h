#pragma once

#include "platform/report/page_content.h"
#include "platform/report/report_types.h"
#include "platform/report/value_set.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace zv::report
{

class CompiledLayout;
class OutputSink;
class PageComposer;
class ProgressBox;

// The printer that a print goes to.
struct PrinterInfo {
    QString name;
    QString port;
};

// One print job of a window: the variables and fields the caller defines, the print started on a
// layout, its pages and rows, and the output. A window keeps one job for all its prints.
//
// Order of a print: define variables (and fields), start(), the options, optionsDialog(), then for
// each page print() and for each row printRow() (lists), or print() per label or card; end().
// Results: result::Ok, result::UserAbort (-99), result::PageFull (-998, printRow only), other negatives
// are failures, described by lastErrorText().
class Job : public QObject
{
    Q_OBJECT
  public:
    explicit Job(QObject* parent = nullptr);
    ~Job() override;

    // ---- definitions ----
    // Empties the variables (and the fields).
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
    // Starts a print of a layout file. With a progress box (`boxTitle` its caption) the user can abort.
    // LayoutMissing / LayoutBroken / WrongKind when the file cannot be printed (lastErrorText says why).
    int start(ProjectKind kind, const QString& layoutPath, PrintMode mode);
    // The same with the progress box, owned by `parent`, captioned `boxTitle`.
    int startWithProgressBox(ProjectKind kind, const QString& layoutPath, PrintMode mode, QWidget* parent,
                             const QString& boxTitle);
    bool isStarted() const { return started_; }
    // Options: Copies, FirstPage, LastPage. setPrintOption(o, HiddenInDialog) hides it in the dialog.
    void setPrintOption(PrintOption option, int value);
    int printOption(PrintOption option);
    // The first label position on the first sheet (1-based, row by row).
    void setStartPosition(int position) { startPosition_ = position; }
    int startPosition() const { return startPosition_; }
    // Chooses the target without the dialog (one of the allowed ones).
    void setTarget(const QString& target);
    // The options dialog: target, printer, export file, copies, pages, start position.
    int optionsDialog(QWidget* parent, const QString& title);
    PrinterInfo printerInfo() const;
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

    // ---- preview, files, designer ----
    static QString previewFile(const QString& layoutPath);
    // Shows the preview that the last print of this job wrote for a layout, in a viewer window; Failed
    // (nothing shown) when the last print went elsewhere.
    int showPreview(const QString& layoutPath, QWidget* parent);
    void deletePreviewFiles(const QString& layoutPath);
    // The project-file dialog. With `allowNew` a name of a file that does not exist yet is taken.
    // Ok with the path in `path`, UserAbort when cancelled.
    int selectProjectFile(QWidget* parent, const QString& title, ProjectKind kind, bool allowNew,
                          QString& path);
    // Opens the designer on a layout file (created when missing) and returns when it closes.
    int design(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath);

    // The printer of a print to "PRN" or "FILE"; made on first use.
    QPrinter& printer();

  private:
    int startPrint(ProjectKind kind, const QString& layoutPath, PrintMode mode, bool withBox, QWidget* parent,
                   const QString& boxTitle);
    int fail(int code, const QString& message);
    int checkAbort();
    void pumpEvents(bool force);
    bool receivePage(Page&& page, int number);
    bool outputPage(const Page& page);
    bool releaseHeldPages(int pageCount);
    bool openSink();
    QString exportFilePath() const;
    void resetPrint();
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
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> filePrinter_;
    QPointer<ProgressBox> box_;
    QPointer<QWidget> parent_;
    qint64 lastPump_ = 0;
    std::vector<std::pair<Page, int>> heldPages_; // pages waiting for the page count
    int sinkPages_ = 0;
};

} // namespace zv::report
