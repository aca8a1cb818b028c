#include "platform/report/output/paged_device_sink.h"

#include "platform/report/page_painter.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace zv::report
{

PagedDeviceSink::PagedDeviceSink(const QString& pdfFile, const QString& title)
    : pdf_(std::make_unique<QPdfWriter>(pdfFile))
{
    pdf_->setResolution(600);
    pdf_->setTitle(title);
    pdf_->setCreator(QStringLiteral("Zorbel-Vendrak"));
    pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
    device_ = pdf_.get();
    files_ << pdfFile;
}

PagedDeviceSink::PagedDeviceSink(QPrinter* printer) : device_(printer), printer_(printer)
{
    printer_->setFullPage(true);
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        files_ << printer_->outputFileName();
}

PagedDeviceSink::~PagedDeviceSink()
{
    if (painter_.isActive())
        painter_.end();
}

bool PagedDeviceSink::setPageSize(const Page& page)
{
    const QPageSize size(QSizeF(std::min(page.width, page.height), std::max(page.width, page.height)),
                         QPageSize::Millimeter);
    const auto orientation = page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    return device_->setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0)));
}

bool PagedDeviceSink::addPage(const Page& page, ImageStore& images)
{
    if (pages_ == 0) {
        setPageSize(page);
        if (!painter_.begin(device_)) {
            error_ = printer_ ? QStringLiteral("Der Drucker kann nicht angesprochen werden.")
                              : QStringLiteral("Die PDF-Datei kann nicht geschrieben werden.");
            return false;
        }
        dotsPerMm_ = device_->logicalDpiX() / 25.4;
    } else {
        const QSizeF current = device_->pageLayout().fullRect(QPageLayout::Millimeter).size();
        if (qAbs(current.width() - page.width) > 0.5 || qAbs(current.height() - page.height) > 0.5)
            setPageSize(page);
        if (!device_->newPage()) {
            error_ = QStringLiteral("Neue Seite konnte nicht begonnen werden.");
            return false;
        }
    }
    ++pages_;
    paintPage(painter_, page, dotsPerMm_, images);
    return true;
}

bool PagedDeviceSink::finish(ImageStore&)
{
    if (painter_.isActive() && !painter_.end()) {
        error_ = QStringLiteral("Die Ausgabe konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}

} // namespace zv::report
