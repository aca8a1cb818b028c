#pragma once

#include "platform/report/output/output_sink.h"

#include "platform/print/paged_output.h"

class QPagedPaintDevice;
class QPdfWriter;

namespace zv::report
{

// Pages drawn on a paged device: a PDF writer, or a printer.
class PagedDeviceSink : public OutputSink
{
  public:
    // Writes a PDF file.
    PagedDeviceSink(const QString& pdfFile, const QString& title);
    // Draws on a device that is not owned (a printer); `cannotBegin` is the failure text when the
    // device cannot be started, `files` the files the device writes.
    PagedDeviceSink(QPagedPaintDevice& device, const QString& cannotBegin, const QStringList& files);
    ~PagedDeviceSink() override;
    bool addPage(const Page& page, ImageStore& images) override;
    bool finish(ImageStore& images) override;

  private:
    std::unique_ptr<QPdfWriter> pdf_;
    print::PagedOutput output_;
    QString cannotBegin_;
};

} // namespace zv::report
