#include "platform/report/ui/printer_sink.h"

#include "platform/report/output/paged_device_sink.h"

#include <QPrinter>

namespace zv::report
{

std::unique_ptr<OutputSink> makePrinterSink(QPrinter& printer)
{
    printer.setFullPage(true);
    QStringList files;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        files << printer.outputFileName();
    return std::make_unique<PagedDeviceSink>(
        printer, QStringLiteral("Der Drucker kann nicht angesprochen werden."), files);
}

} // namespace zv::report
