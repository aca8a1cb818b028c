#include "platform/report/output/paged_device_sink.h"

#include <QPdfWriter>

namespace zv::report
{

namespace
{

std::unique_ptr<QPdfWriter> makePdfWriter(const QString& pdfFile, const QString& title)
{
    auto pdf = std::make_unique<QPdfWriter>(pdfFile);
    pdf->setResolution(600);
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Zorbel-Vendrak"));
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    return pdf;
}

} // namespace

PagedDeviceSink::PagedDeviceSink(const QString& pdfFile, const QString& title)
    : pdf_(makePdfWriter(pdfFile, title)), output_(*pdf_),
      cannotBegin_(QStringLiteral("Die PDF-Datei kann nicht geschrieben werden."))
{
    files_ << pdfFile;
}

PagedDeviceSink::PagedDeviceSink(QPagedPaintDevice& device, const QString& cannotBegin,
                                 const QStringList& files)
    : output_(device), cannotBegin_(cannotBegin)
{
    files_ = files;
}

PagedDeviceSink::~PagedDeviceSink() = default;

bool PagedDeviceSink::addPage(const Page& page, ImageStore& images)
{
    if (output_.addPage(page, images))
        return true;
    error_ = output_.failure() == print::PagedOutput::Failure::CannotBegin
                 ? cannotBegin_
                 : QStringLiteral("Neue Seite konnte nicht begonnen werden.");
    return false;
}

bool PagedDeviceSink::finish(ImageStore&)
{
    if (!output_.finish()) {
        error_ = QStringLiteral("Die Ausgabe konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}

} // namespace zv::report
