#include "platform/report/ui/preview_viewer.h"

#include "platform/print/page_source.h"
#include "platform/print/ui/preview_widget.h"
#include "platform/report/output/paged_device_sink.h"
#include "platform/report/ui/printer_sink.h"
#include "platform/ui/messages/message_box.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace zv::report
{

// The pages of a preview file.
class PreviewViewer::FilePages : public print::PageSource
{
  public:
    explicit FilePages(PreviewDocument& document) : document_(document) {}
    int pageCount() const override { return int(document_.pages.size()); }
    print::Page page(int index) const override { return document_.pages.at(size_t(index)); }
    print::Page pageFrame(int index) const override
    {
        const print::Page& page = document_.pages.at(size_t(index));
        return print::Page{page.width, page.height, page.unitsPerInch, {}};
    }
    print::ImageStore& images() override { return document_.images; }

  private:
    PreviewDocument& document_;
};

PreviewViewer::PreviewViewer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    messageText_ = new QLabel(this);
    messageText_->setObjectName(QStringLiteral("previewMessage"));
    messageText_->setAlignment(Qt::AlignCenter);
    layout->addWidget(messageText_);
    preview_ = new print::PreviewWidget(this);
    preview_->setObjectName(QStringLiteral("previewPage"));
    preview_->setControlsVisible(false);
    preview_->setZoomLimits(10, 800, 25);
    preview_->setZoom(100);
    layout->addWidget(preview_, 1);

    auto toolbar = [bar, this](int id, const QString& text, const std::function<void()>& run) {
        QAction* a = bar->addAction(text);
        buttons_.insert(id, a);
        connect(a, &QAction::triggered, this, [this, id, run] {
            run();
            Q_EMIT buttonPressed(id);
        });
    };
    toolbar(FirstPage, QStringLiteral("|<"), [this] { setCurrentPage(1); });
    toolbar(PreviousPage, QStringLiteral("<"), [this] { setCurrentPage(currentPage() - 1); });
    pageText_ = new QLabel(this);
    pageText_->setObjectName(QStringLiteral("pageText"));
    pageText_->setMinimumWidth(90);
    pageText_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageText_);
    toolbar(NextPage, QStringLiteral(">"), [this] { setCurrentPage(currentPage() + 1); });
    toolbar(LastPage, QStringLiteral(">|"), [this] { setCurrentPage(pageCount()); });
    bar->addSeparator();
    toolbar(ZoomOut, QStringLiteral("Verkleinern"), [this] { setZoom(zoom() / 1.25); });
    toolbar(ZoomIn, QStringLiteral("Vergrößern"), [this] { setZoom(zoom() * 1.25); });
    toolbar(FitWidth, QStringLiteral("Seitenbreite"),
            [this] { preview_->setZoomMode(print::PreviewWidget::ZoomMode::PageWidth); });
    bar->addSeparator();
    toolbar(Print, QStringLiteral("Drucken..."), [this] { printPages(); });
    toolbar(SaveAs, QStringLiteral("Als PDF speichern..."), [this] { saveAsPdf(); });
    toolbar(Close, QStringLiteral("Schließen"), [this] { Q_EMIT closeRequested(); });
    connect(preview_, &print::PreviewWidget::previewPageChanged, this, [this] { showPage(); });
    setFile({});
}

PreviewViewer::~PreviewViewer()
{
    // The preview must not ask for pages that go with this viewer.
    preview_->setPages(nullptr);
}

void PreviewViewer::setFile(const QString& path)
{
    file_ = path;
    preview_->setPages(nullptr);
    shownBefore_ = PreviewDocument{};
    document_ = path.isEmpty() ? PreviewDocument{} : readPreviewFile(path);
    pages_ = std::make_unique<FilePages>(document_);
    preview_->setPages(pages_.get());
    showPage();
}

void PreviewViewer::clear()
{
    file_.clear();
    shownBefore_ = std::exchange(document_, PreviewDocument{});
    // The page source reads document_, which is empty now.
    preview_->setPages(pages_.get());
}

QString PreviewViewer::message() const
{
    return document_.error;
}

int PreviewViewer::currentPage() const
{
    return preview_->previewPage();
}

void PreviewViewer::setCurrentPage(int page)
{
    if (document_.pages.empty())
        return;
    preview_->setPreviewPage(page);
    showPage();
}

double PreviewViewer::zoom() const
{
    return preview_->zoom() / 100;
}

void PreviewViewer::setZoom(double zoom)
{
    preview_->setZoom(std::clamp(zoom, 0.1, 8.0) * 100);
}

void PreviewViewer::setButtonState(int id, int state)
{
    if (QAction* a = buttons_.value(id)) {
        a->setVisible(state >= 0);
        a->setEnabled(state > 0);
    }
}

void PreviewViewer::showPage()
{
    const int page = currentPage();
    const bool any = page > 0;
    for (int id : {int(FirstPage), int(PreviousPage)})
        if (auto* a = buttons_.value(id); a && a->isVisible())
            a->setEnabled(any && page > 1);
    for (int id : {int(NextPage), int(LastPage)})
        if (auto* a = buttons_.value(id); a && a->isVisible())
            a->setEnabled(any && page < pageCount());
    pageText_->setText(any ? QStringLiteral("Seite %1 von %2").arg(page).arg(pageCount()) : QString());
    messageText_->setText(document_.error);
    messageText_->setVisible(!any && !document_.error.isEmpty());
}

void PreviewViewer::printPages()
{
    if (document_.pages.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    writeTo(*makePrinterSink(printer));
}

void PreviewViewer::saveAsPdf()
{
    if (document_.pages.empty())
        return;
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"), {},
                                                      QStringLiteral("PDF-Datei (*.pdf)"));
    if (file.isEmpty())
        return;
    PagedDeviceSink sink(file, QFileInfo(file_).completeBaseName());
    writeTo(sink);
}

void PreviewViewer::writeTo(OutputSink& sink)
{
    bool ok = true;
    for (const Page& page : document_.pages)
        if (!(ok = sink.addPage(page, document_.images)))
            break;
    if (!sink.finish(document_.images) || !ok)
        zv::ui::critical(sink.error().isEmpty() ? QStringLiteral("Die Ausgabe ist fehlgeschlagen.")
                                                : sink.error());
}

PreviewDialog::PreviewDialog(QWidget* parent, const QString& title) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    viewer_ = new PreviewViewer(this);
    layout->addWidget(viewer_);
    connect(viewer_, &PreviewViewer::closeRequested, this, &QDialog::accept);
    resize(900, 1000);
}

} // namespace zv::report
