#pragma once

#include "platform/report/output/output_sink.h"

#include <QPagedPaintDevice>
#include <QPainter>

class QPdfWriter;

namespace zv::report
{

// Pages drawn on a paged device: a PDF writer, or a printer.
class PagedDeviceSink : public OutputSink
{
  public:
    // Writes a PDF file.
    PagedDeviceSink(const QString& pdfFile, const QString& title);
    // Prints on a printer (which may write to a file); the printer is not owned.
    explicit PagedDeviceSink(QPrinter* printer);
    ~PagedDeviceSink() override;
    bool addPage(const Page& page, ImageStore& images) override;
    bool finish(ImageStore& images) override;

  private:
    bool setPageSize(const Page& page);
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;
    QPrinter* printer_ = nullptr;
    QPainter painter_;
    double dotsPerMm_ = 0;
    int pages_ = 0;
};

} // namespace zv::report
