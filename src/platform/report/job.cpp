#include "platform/report/job.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/designer/designer_window.h"
#include "platform/report/layout_file.h"
#include "platform/report/output/output_sink.h"
#include "platform/report/page_composer.h"
#include "platform/report/preview_file.h"
#include "platform/report/preview_viewer.h"
#include "platform/report/print_options_dialog.h"
#include "platform/report/progress_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace zv::report
{

Job::Job(QObject* parent) : QObject(parent), images_(std::make_unique<ImageStore>()) {}

Job::~Job()
{
    resetPrint();
}

// ---- definitions ----

void Job::startDefinitions()
{
    values_.clearVariables();
    values_.clearFields();
}

QString Job::normalised(const QString& contents) const
{
    if (!convertLineBreaks_ || !contents.contains(QChar('\r')))
        return contents;
    QString text = contents;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

void Job::defineVariable(const QString& name, const QString& contents, ValueType type)
{
    values_.setVariable(name, Value{normalised(contents), type});
}

void Job::defineField(const QString& name, const QString& contents, ValueType type)
{
    values_.setField(name, Value{normalised(contents), type});
}

bool Job::isUsed(const QString& name) const
{
    return !layout_ || layout_->uses(name);
}

// ---- options ----

void Job::setAllowedTargets(const QStringList& targets)
{
    allowedTargets_.clear();
    for (const QString& t : targets) {
        const QString name = t.trimmed().toUpper();
        if (target::all().contains(name) && !allowedTargets_.contains(name))
            allowedTargets_ << name;
    }
}

QStringList Job::allowedTargets() const
{
    return allowedTargets_.isEmpty() ? target::all() : allowedTargets_;
}

void Job::setExportParameter(const QString& t, const QString& name, const QString& value)
{
    exportParams_.insert(t.toUpper() + QChar('|') + name, value);
}

QString Job::exportParameter(const QString& t, const QString& name) const
{
    const QString key = t.toUpper() + QChar('|') + name;
    if (auto it = exportParams_.constFind(key); it != exportParams_.constEnd())
        return it.value();
    if (auto it = exportParams_.constFind(QChar('|') + name); it != exportParams_.constEnd())
        return it.value();
    const QFileInfo layout(layoutPath_);
    if (name == exportparam::Path)
        return layoutPath_.isEmpty() ? QString() : layout.absolutePath() + QChar('/');
    if (name == exportparam::File && t.toUpper() == target::Preview)
        return layoutPath_.isEmpty() ? QString() : QFileInfo(previewFile(layoutPath_)).fileName();
    if (name == exportparam::File) {
        const QString ext = target::fileExtension(t.toUpper());
        return ext.isEmpty() || layoutPath_.isEmpty() ? QString()
                                                      : layout.completeBaseName() + QChar('.') + ext;
    }
    return {};
}

QString Job::exportFilePath() const
{
    if (target_ == target::Preview)
        return previewFile(layoutPath_);
    QString folder = exportParameter(target_, exportparam::Path);
    const QString file = exportParameter(target_, exportparam::File);
    if (QDir::isAbsolutePath(file))
        return file;
    if (folder.isEmpty())
        folder = QFileInfo(layoutPath_).absolutePath();
    return QDir(folder).filePath(file);
}

// ---- the print ----

int Job::fail(int code, const QString& message)
{
    lastError_ = message;
    return code;
}

void Job::resetPrint()
{
    heldPages_.clear();
    composer_.reset();
    sink_.reset();
    layout_.reset();
    if (box_) {
        box_->hide();
        box_->deleteLater();
    }
    box_.clear();
    started_ = false;
    printing_ = false;
}

int Job::start(ProjectKind kind, const QString& layoutPath, PrintMode mode)
{
    return startPrint(kind, layoutPath, mode, false, nullptr, {});
}

int Job::startWithProgressBox(ProjectKind kind, const QString& layoutPath, PrintMode mode, QWidget* parent,
                              const QString& boxTitle)
{
    return startPrint(kind, layoutPath, mode, true, parent, boxTitle);
}

int Job::startPrint(ProjectKind kind, const QString& layoutPath, PrintMode mode, bool withBox,
                    QWidget* parent, const QString& boxTitle)
{
    resetPrint();
    lastError_.clear();
    writtenFiles_.clear();
    *images_ = ImageStore();
    const LayoutReadResult read = readLayoutFile(layoutPath);
    if (!read.ok)
        return fail(read.code, read.message);
    if (read.layout.kind != kind)
        return fail(
            result::WrongKind,
            QStringLiteral("Die Layout-Datei \"%1\" gehört zu einer anderen Projektart.").arg(layoutPath));
    layoutPath_ = QFileInfo(layoutPath).absoluteFilePath();
    kind_ = kind;
    mode_ = mode;
    layout_ = std::make_unique<CompiledLayout>(read.layout, QFileInfo(layoutPath_).absolutePath());
    const QStringList allowed = allowedTargets();
    if (mode == PrintMode::Printer)
        target_ = target::Printer;
    else if (mode == PrintMode::Preview)
        target_ = target::Preview;
    else if (!allowed.contains(target_))
        target_ = allowed.front();
    copies_ = 1;
    copiesRead_ = false;
    firstPage_ = 1;
    lastPage_ = AllPages;
    copiesHidden_ = false;
    pagesHidden_ = false;
    startPosition_ = 1;
    sinkPages_ = 0;
    aborted_ = false;
    parent_ = parent;
    if (withBox) {
        box_ = new ProgressBox(parent, boxTitle);
        box_->show();
        pumpEvents(true);
    }
    started_ = true;
    return result::Ok;
}

void Job::setPrintOption(PrintOption option, int value)
{
    const bool hide = value == HiddenInDialog;
    switch (option) {
    case PrintOption::Copies:
        if (hide)
            copiesHidden_ = true;
        else
            copies_ = std::max(1, value);
        break;
    case PrintOption::FirstPage:
        if (hide)
            pagesHidden_ = true;
        else
            firstPage_ = std::max(1, value);
        break;
    case PrintOption::LastPage:
        if (!hide)
            lastPage_ = std::max(1, value);
        break;
    }
}

int Job::printOption(PrintOption option)
{
    switch (option) {
    case PrintOption::Copies:
        // A caller that asks for the copies prints them itself: the engine then prints each item once.
        copiesRead_ = true;
        return copies_;
    case PrintOption::FirstPage:
        return firstPage_;
    case PrintOption::LastPage:
        return lastPage_;
    }
    return 0;
}

void Job::setTarget(const QString& t)
{
    const QString name = t.trimmed().toUpper();
    if (target::all().contains(name))
        target_ = name;
}

int Job::optionsDialog(QWidget* parent, const QString& title)
{
    if (!started_)
        return fail(result::NotStarted, QStringLiteral("Es wurde kein Druck gestartet."));
    PrintChoice choice;
    choice.targets = mode_ == PrintMode::ChosenByUser ? allowedTargets() : QStringList{target_};
    choice.target = target_;
    choice.exportFile = target::fileExtension(target_).isEmpty()
                            ? QDir(exportParameter(target::Pdf, exportparam::Path))
                                  .filePath(exportParameter(target::Pdf, exportparam::File))
                            : exportFilePath();
    choice.copies = copies_;
    choice.showCopies = !copiesHidden_;
    choice.firstPage = firstPage_;
    choice.lastPage = lastPage_;
    choice.showPages = !pagesHidden_;
    choice.startPosition = startPosition_;
    choice.itemsPerPage = kind_ == ProjectKind::List ? 0 : itemsPerPage();
    if (box_)
        box_->hide();
    PrintOptionsDialog dialog(parent, title, choice, printer());
    const int answer = dialog.exec();
    if (box_)
        box_->show();
    if (answer != QDialog::Accepted)
        return result::UserAbort;
    const PrintChoice chosen = dialog.choice();
    target_ = chosen.target;
    if (!target::fileExtension(target_).isEmpty() && !chosen.exportFile.isEmpty()) {
        const QFileInfo info(chosen.exportFile);
        setExportParameter(target_, exportparam::File, info.fileName());
        setExportParameter(target_, exportparam::Path, info.absolutePath() + QChar('/'));
    }
    copies_ = chosen.copies;
    firstPage_ = chosen.firstPage;
    lastPage_ = chosen.lastPage;
    startPosition_ = chosen.startPosition;
    return result::Ok;
}

QPrinter& Job::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QString name = QPrinterInfo::defaultPrinterName();
        if (!name.isEmpty())
            printer_->setPrinterName(name);
    }
    return *printer_;
}

PrinterInfo Job::printerInfo() const
{
    PrinterInfo info;
    info.name = printer_ ? printer_->printerName() : QPrinterInfo::defaultPrinterName();
    if (!info.name.isEmpty())
        info.port = QPrinterInfo::printerInfo(info.name).location();
    return info;
}

int Job::currentPage() const
{
    return composer_ ? composer_->currentPage() : 1;
}

int Job::itemsPerPage() const
{
    if (!layout_ || kind_ == ProjectKind::List)
        return 1;
    return layout_->layout().sheet.itemsPerPage();
}

void Job::pumpEvents(bool force)
{
    if (!box_)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (force || now - lastPump_ > 100) {
        lastPump_ = now;
        QCoreApplication::processEvents();
    }
}

int Job::checkAbort()
{
    pumpEvents(false);
    if (box_ && box_->cancelled())
        aborted_ = true;
    return aborted_ ? result::UserAbort : result::Ok;
}

bool Job::openSink()
{
    QPrinter* device = nullptr;
    QString file;
    if (target_ == target::Printer) {
        if (printer().outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
            lastError_ = QStringLiteral("Es ist kein Drucker eingerichtet.");
            return false;
        }
        device = &printer();
    } else {
        file = exportFilePath();
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (target_ == target::File) {
            filePrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            filePrinter_->setOutputFormat(QPrinter::PdfFormat);
            filePrinter_->setOutputFileName(file);
            device = filePrinter_.get();
        }
    }
    sink_ = createSink(target_, file, device, QFileInfo(layoutPath_).completeBaseName());
    if (!sink_) {
        lastError_ = QStringLiteral("Das Ausgabeziel \"%1\" wird nicht unterstützt.").arg(target_);
        return false;
    }
    return true;
}

bool Job::receivePage(Page&& page, int number)
{
    if (number < firstPage_ || number > lastPage_)
        return true;
    if (layout_->uses(QStringLiteral("@Seiten"))) {
        // The number of pages is known at the end: the pages wait for it.
        heldPages_.emplace_back(std::move(page), number);
        return true;
    }
    return outputPage(page);
}

bool Job::releaseHeldPages(int pageCount)
{
    const QString marker = pageCountMarker();
    const QString count = QString::number(pageCount);
    auto held = std::move(heldPages_);
    heldPages_.clear();
    for (auto& [page, number] : held) {
        for (PageItem& item : page.items)
            if (auto* t = std::get_if<TextItem>(&item))
                t->text.replace(marker, count);
        if (!outputPage(page))
            return false;
    }
    return true;
}

bool Job::outputPage(const Page& page)
{
    if (!sink_ && !openSink())
        return false;
    const int times = (kind_ == ProjectKind::List && !copiesRead_) ? copies_ : 1;
    for (int i = 0; i < times; ++i) {
        if (!sink_->addPage(page, *images_)) {
            lastError_ = sink_->error();
            return false;
        }
        ++sinkPages_;
    }
    return true;
}

int Job::print()
{
    if (!started_)
        return fail(result::NotStarted, QStringLiteral("Es wurde kein Druck gestartet."));
    if (checkAbort() != result::Ok)
        return result::UserAbort;
    if (!composer_) {
        auto receiver = [this](Page&& page, int number) { return receivePage(std::move(page), number); };
        if (kind_ == ProjectKind::List)
            composer_ = std::make_unique<ListComposer>(*layout_, receiver);
        else
            composer_ = std::make_unique<SheetComposer>(*layout_, receiver, startPosition_,
                                                        copiesRead_ ? 1 : copies_);
    }
    printing_ = true;
    const int r = composer_->print(values_);
    return r == result::Ok ? r : fail(result::OutputFailed, lastError_);
}

int Job::printRow()
{
    if (!started_)
        return fail(result::NotStarted, QStringLiteral("Es wurde kein Druck gestartet."));
    if (kind_ != ProjectKind::List)
        return fail(result::WrongKind, QStringLiteral("Zeilen gibt es nur in Listen."));
    if (checkAbort() != result::Ok)
        return result::UserAbort;
    if (!composer_)
        return result::PageFull; // no page begun yet: the caller begins one and sends the row again
    return composer_->printRow(values_);
}

void Job::setProgress(const QString& text, int percent)
{
    if (!box_)
        return;
    box_->setText(text);
    box_->setPercent(percent);
    pumpEvents(false);
}

int Job::end()
{
    if (!started_)
        return result::Ok;
    int r = result::Ok;
    if (composer_ && composer_->finish(values_) != result::Ok)
        r = fail(result::OutputFailed, lastError_);
    if (composer_ && !releaseHeldPages(composer_->pagesDone()) && r == result::Ok)
        r = fail(result::OutputFailed, lastError_);
    if (sink_) {
        if (!sink_->finish(*images_) && r == result::Ok)
            r = fail(result::OutputFailed, sink_->error());
        writtenFiles_ = sink_->files();
    }
    filePrinter_.reset();
    resetPrint();
    return r;
}

// ---- preview, files, designer ----

QString Job::previewFile(const QString& layoutPath)
{
    return previewFileOf(layoutPath);
}

int Job::showPreview(const QString& layoutPath, QWidget* parent)
{
    // Only the preview that this job's last print wrote: a file left by an earlier print is not shown.
    const QString file = QFileInfo(previewFile(layoutPath)).absoluteFilePath();
    if (!writtenFiles_.contains(file) || !QFileInfo::exists(file))
        return result::Failed;
    PreviewDialog dialog(parent, QStringLiteral("Vorschau - ") + QFileInfo(layoutPath).fileName());
    dialog.viewer()->setFile(file);
    dialog.exec();
    return result::Ok;
}

void Job::deletePreviewFiles(const QString& layoutPath)
{
    QFile::remove(previewFile(layoutPath));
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result::UserAbort;
    QString chosen = dialog.selectedFiles().front();
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QChar('.') + ext;
    path = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    return result::Ok;
}

int Job::design(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath)
{
    return runDesigner(parent, title, kind, layoutPath, values_);
}

} // namespace zv::report
