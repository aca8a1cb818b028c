#include "platform/report/ui/preview_viewer.h"

#include "platform/print/page_painter.h"
#include "platform/report/output/paged_device_sink.h"
#include "platform/report/ui/printer_sink.h"
#include "platform/ui/message_box.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv::report
{

PreviewViewer::PreviewViewer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    canvas_ = new QLabel(scroll_);
    canvas_->setObjectName(QStringLiteral("previewPage"));
    canvas_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(canvas_);
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);

    auto toolbar = [bar, this](int id, const QString& text, const std::function<void()>& run) {
        QAction* a = bar->addAction(text);
        buttons_.insert(id, a);
        connect(a, &QAction::triggered, this, [this, id, run] {
            run();
            Q_EMIT buttonPressed(id);
        });
    };
    toolbar(FirstPage, QStringLiteral("|<"), [this] { setCurrentPage(1); });
    toolbar(PreviousPage, QStringLiteral("<"), [this] { setCurrentPage(page_ - 1); });
    pageText_ = new QLabel(this);
    pageText_->setObjectName(QStringLiteral("pageText"));
    pageText_->setMinimumWidth(90);
    pageText_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageText_);
    toolbar(NextPage, QStringLiteral(">"), [this] { setCurrentPage(page_ + 1); });
    toolbar(LastPage, QStringLiteral(">|"), [this] { setCurrentPage(pageCount()); });
    bar->addSeparator();
    toolbar(ZoomOut, QStringLiteral("Verkleinern"), [this] { setZoom(zoom_ / 1.25); });
    toolbar(ZoomIn, QStringLiteral("Vergrößern"), [this] { setZoom(zoom_ * 1.25); });
    toolbar(FitWidth, QStringLiteral("Seitenbreite"), [this] {
        if (page_ > 0) {
            const double pageWidthPx = document_.pages[page_ - 1].width / 25.4 * logicalDpiX();
            setZoom((scroll_->viewport()->width() - 20) / pageWidthPx);
        }
    });
    bar->addSeparator();
    toolbar(Print, QStringLiteral("Drucken..."), [this] { printPages(); });
    toolbar(SaveAs, QStringLiteral("Als PDF speichern..."), [this] { saveAsPdf(); });
    toolbar(Close, QStringLiteral("Schließen"), [this] { Q_EMIT closeRequested(); });
    setFile({});
}

void PreviewViewer::setFile(const QString& path)
{
    file_ = path;
    document_ = path.isEmpty() ? PreviewDocument{} : readPreviewFile(path);
    page_ = document_.pages.empty() ? 0 : 1;
    showPage();
}

QString PreviewViewer::message() const
{
    return document_.error;
}

void PreviewViewer::setCurrentPage(int page)
{
    if (document_.pages.empty())
        return;
    page_ = std::clamp(page, 1, pageCount());
    showPage();
}

void PreviewViewer::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    showPage();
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
    const bool any = page_ > 0;
    for (int id : {int(FirstPage), int(PreviousPage)})
        if (auto* a = buttons_.value(id); a && a->isVisible())
            a->setEnabled(any && page_ > 1);
    for (int id : {int(NextPage), int(LastPage)})
        if (auto* a = buttons_.value(id); a && a->isVisible())
            a->setEnabled(any && page_ < pageCount());
    if (!any) {
        pageText_->setText(QString());
        canvas_->setPixmap(QPixmap());
        canvas_->setText(document_.error);
        canvas_->adjustSize();
        return;
    }
    pageText_->setText(QStringLiteral("Seite %1 von %2").arg(page_).arg(pageCount()));
    const double dpi = std::max(48, logicalDpiX()) * zoom_;
    const QImage image = print::renderPageImage(document_.pages[page_ - 1], dpi, document_.images);
    canvas_->setText(QString());
    canvas_->setPixmap(QPixmap::fromImage(image));
    canvas_->adjustSize();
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
