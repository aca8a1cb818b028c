#include "platform/report/job_core.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/layout_file.h"
#include "platform/report/output/output_sink.h"
#include "platform/report/page_composer.h"
#include "platform/report/preview_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zv::report
{

JobCore::JobCore(QObject* parent) : QObject(parent), images_(std::make_unique<ImageStore>()) {}

JobCore::~JobCore()
{
    resetPrint();
}

// ---- definitions ----

void JobCore::startDefinitions()
{
    values_.clearVariables();
}

QString JobCore::normalised(const QString& contents) const
{
    if (!convertLineBreaks_ || !contents.contains(QChar('\r')))
        return contents;
    QString text = contents;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

void JobCore::defineVariable(const QString& name, const QString& contents, ValueType type)
{
    values_.setVariable(name, Value{normalised(contents), type});
}

void JobCore::defineField(const QString& name, const QString& contents, ValueType type)
{
    values_.setField(name, Value{normalised(contents), type});
}

bool JobCore::isUsed(const QString& name) const
{
    return !layout_ || layout_->uses(name);
}

// ---- options ----

void JobCore::setAllowedTargets(const QStringList& targets)
{
    allowedTargets_.clear();
    for (const QString& t : targets) {
        const QString name = t.trimmed().toUpper();
        if (target::all().contains(name) && !allowedTargets_.contains(name))
            allowedTargets_ << name;
    }
}

QStringList JobCore::allowedTargets() const
{
    return allowedTargets_.isEmpty() ? target::all() : allowedTargets_;
}

void JobCore::setExportParameter(const QString& t, const QString& name, const QString& value)
{
    exportParams_.insert(t.toUpper() + QChar('|') + name, value);
}

QString JobCore::exportParameter(const QString& t, const QString& name) const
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

QString JobCore::exportFilePath() const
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

int JobCore::fail(int code, const QString& message)
{
    lastError_ = message;
    return code;
}

void JobCore::resetPrint()
{
    heldPages_.clear();
    composer_.reset();
    sink_.reset();
    layout_.reset();
    closeProgress();
    started_ = false;
    printing_ = false;
}

int JobCore::start(ProjectKind kind, const QString& layoutPath, PrintMode mode)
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
    started_ = true;
    return result::Ok;
}

void JobCore::setPrintOption(PrintOption option, int value)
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

int JobCore::printOption(PrintOption option)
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

void JobCore::setTarget(const QString& t)
{
    const QString name = t.trimmed().toUpper();
    if (target::all().contains(name))
        target_ = name;
}

int JobCore::offeredChoice(PrintChoice& choice)
{
    if (!started_)
        return fail(result::NotStarted, QStringLiteral("Es wurde kein Druck gestartet."));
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
    return result::Ok;
}

void JobCore::takeChoice(const PrintChoice& chosen)
{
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
}

int JobCore::currentPage() const
{
    return composer_ ? composer_->currentPage() : 1;
}

int JobCore::itemsPerPage() const
{
    if (!layout_ || kind_ == ProjectKind::List)
        return 1;
    return layout_->layout().sheet.itemsPerPage();
}

int JobCore::checkAbort()
{
    if (abortRequested())
        aborted_ = true;
    return aborted_ ? result::UserAbort : result::Ok;
}

std::unique_ptr<OutputSink> JobCore::openPrinterSink(const QString& t, const QString&, QString& error)
{
    error = QStringLiteral("Das Ausgabeziel \"%1\" wird nicht unterstützt.").arg(t);
    return nullptr;
}

bool JobCore::openSink()
{
    const QString file = target_ == target::Printer ? QString() : exportFilePath();
    if (!file.isEmpty())
        QDir().mkpath(QFileInfo(file).absolutePath());
    if (target_ == target::Printer || target_ == target::File) {
        sink_ = openPrinterSink(target_, file, lastError_);
        return sink_ != nullptr;
    }
    sink_ = createSink(target_, file, QFileInfo(layoutPath_).completeBaseName());
    if (!sink_) {
        lastError_ = QStringLiteral("Das Ausgabeziel \"%1\" wird nicht unterstützt.").arg(target_);
        return false;
    }
    return true;
}

bool JobCore::receivePage(Page&& page, int number)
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

bool JobCore::releaseHeldPages(int pageCount)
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
        // Each page goes as soon as it is written: the output's buffers of the next pages reuse its
        // memory instead of growing the heap and handing it back to the system page after page.
        page = Page();
    }
    return true;
}

bool JobCore::outputPage(const Page& page)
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

int JobCore::print()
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

int JobCore::printRow()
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

void JobCore::setProgress(const QString& text, int percent)
{
    showProgress(text, percent);
}

int JobCore::end()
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
    resetPrint();
    return r;
}

// ---- preview files ----

QString JobCore::previewFile(const QString& layoutPath)
{
    return previewFileOf(layoutPath);
}

void JobCore::deletePreviewFiles(const QString& layoutPath)
{
    QFile::remove(previewFile(layoutPath));
}

} // namespace zv::report
