#include "platform/report/ui/job.h"

#include "platform/report/layout_file.h"
#include "platform/report/output/output_sink.h"
#include "platform/report/ui/designer/designer_window.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/report/ui/print_options_dialog.h"
#include "platform/report/ui/printer_query.h"
#include "platform/report/ui/printer_sink.h"
#include "platform/report/ui/progress_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace zv::report
{

namespace
{

struct PrinterQuery {
    std::function<QString()> ask;
    std::optional<QString> answer;
};

PrinterQuery& printerQuery()
{
    static PrinterQuery query;
    return query;
}

// The output the user chose last in an options dialog: the next dialog of the program's run offers
// the same target and the same folder again.
struct LastOutput {
    QString target;
    QString folder;
};

LastOutput& lastOutput()
{
    static LastOutput last;
    return last;
}

// The offered choice with the last target (when this print offers it) and the last folder (when it
// is still there).
void offerLastOutput(PrintChoice& choice)
{
    const LastOutput& last = lastOutput();
    if (!last.target.isEmpty() && choice.targets.contains(last.target))
        choice.target = last.target;
    if (!last.folder.isEmpty() && QFileInfo(last.folder).isDir() && !choice.exportFile.isEmpty())
        choice.exportFile = QDir(last.folder).filePath(QFileInfo(choice.exportFile).fileName());
}

void rememberOutput(const PrintChoice& chosen)
{
    LastOutput& last = lastOutput();
    last.target = chosen.target;
    if (!target::fileExtension(chosen.target).isEmpty() && !chosen.exportFile.isEmpty())
        last.folder = QFileInfo(chosen.exportFile).absolutePath();
}

} // namespace

void forgetLastOutput()
{
    lastOutput() = LastOutput{};
}

QString defaultPrinterName()
{
    PrinterQuery& query = printerQuery();
    if (!query.answer)
        query.answer = query.ask ? query.ask() : QPrinterInfo::defaultPrinterName();
    return *query.answer;
}

void setDefaultPrinterQuery(std::function<QString()> ask)
{
    printerQuery() = PrinterQuery{std::move(ask), std::nullopt};
}

Job::Job(QObject* parent) : JobCore(parent) {}

Job::~Job()
{
    // The output of an unfinished print may still draw on this job's printers.
    resetPrint();
}

int Job::startWithProgressBox(ProjectKind kind, const QString& layoutPath, PrintMode mode, QWidget* parent,
                              const QString& boxTitle)
{
    const int r = start(kind, layoutPath, mode);
    if (r != result::Ok)
        return r;
    box_ = new ProgressBox(parent, boxTitle);
    box_->show();
    pumpEvents(true);
    return r;
}

void Job::pumpEvents(bool force)
{
    if (!box_)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (force || now - lastPump_ > 100) {
        lastPump_ = now;
        if (pendingProgress_) {
            // The box shows the latest progress as it answers: a progress bar repaints itself at
            // once with every new value, which a print of many rows would pay for every percent.
            box_->setText(pendingProgress_->first);
            box_->setPercent(pendingProgress_->second);
            pendingProgress_.reset();
        }
        QCoreApplication::processEvents();
    }
}

void Job::showProgress(const QString& text, int percent)
{
    if (!box_)
        return;
    pendingProgress_.emplace(text, percent);
    pumpEvents(false);
}

bool Job::abortRequested()
{
    pumpEvents(false);
    return box_ && box_->cancelled();
}

void Job::closeProgress()
{
    if (box_) {
        box_->hide();
        box_->deleteLater();
    }
    box_.clear();
    pendingProgress_.reset();
}

int Job::optionsDialog(QWidget* parent, const QString& title)
{
    PrintChoice choice;
    if (const int r = offeredChoice(choice); r != result::Ok)
        return r;
    offerLastOutput(choice);
    if (box_)
        box_->hide();
    PrintOptionsDialog dialog(parent, title, choice, printer());
    const int answer = ui::execModal(dialog);
    if (box_)
        box_->show();
    if (answer != QDialog::Accepted)
        return result::UserAbort;
    takeChoice(dialog.choice());
    rememberOutput(dialog.choice());
    return result::Ok;
}

QPrinter& Job::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QString name = defaultPrinterName();
        if (!name.isEmpty())
            printer_->setPrinterName(name);
    }
    return *printer_;
}

PrinterInfo Job::printerInfo() const
{
    PrinterInfo info;
    // A print to the preview, a PDF or another file names no printer and asks the printing service
    // nothing.
    if (printer_)
        info.name = printer_->printerName();
    else if (target() == target::Printer)
        info.name = defaultPrinterName();
    if (!info.name.isEmpty())
        info.port = QPrinterInfo::printerInfo(info.name).location();
    return info;
}

std::unique_ptr<OutputSink> Job::openPrinterSink(const QString& targetName, const QString& file,
                                                 QString& error)
{
    if (targetName == target::File) {
        filePrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        filePrinter_->setOutputFormat(QPrinter::PdfFormat);
        filePrinter_->setOutputFileName(file);
        return makePrinterSink(*filePrinter_);
    }
    if (printer().outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        error = QStringLiteral("Es ist kein Drucker eingerichtet.");
        return nullptr;
    }
    return makePrinterSink(printer());
}

int Job::showPreview(const QString& layoutPath, QWidget* parent)
{
    // Only the preview that this job's last print wrote: a file left by an earlier print is not shown.
    const QString file = QFileInfo(previewFile(layoutPath)).absoluteFilePath();
    if (!writtenFiles().contains(file) || !QFileInfo::exists(file))
        return result::Failed;
    PreviewDialog dialog(parent, QStringLiteral("Vorschau - ") + QFileInfo(layoutPath).fileName());
    dialog.viewer()->setFile(file);
    ui::execModal(dialog);
    return result::Ok;
}

int Job::selectProjectFile(QWidget* parent, const QString& title, ProjectKind kind, bool allowNew,
                           QString& path)
{
    const QString ext = layoutExtension(kind);
    const QString kindName = kind == ProjectKind::Label  ? QStringLiteral("Etiketten")
                             : kind == ProjectKind::Card ? QStringLiteral("Karteikarten")
                                                         : QStringLiteral("Listen");
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(
        {QStringLiteral("%1 (*.%2)").arg(kindName, ext), QStringLiteral("Alle Dateien (*)")});
    dialog.setFileMode(allowNew ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (!path.trimmed().isEmpty())
        dialog.selectFile(path.trimmed());
    ui::centreOnScreen(&dialog);
    if (ui::execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result::UserAbort;
    QString chosen = dialog.selectedFiles().front();
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QChar('.') + ext;
    path = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    return result::Ok;
}

int Job::design(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath)
{
    return runDesigner(parent, title, kind, layoutPath, values());
}

} // namespace zv::report
