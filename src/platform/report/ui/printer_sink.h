#pragma once

#include "platform/report/output/output_sink.h"

class QPrinter;

namespace zv::report
{

// Pages printed on a printer (which may write to a file); the printer is not owned.
std::unique_ptr<OutputSink> makePrinterSink(QPrinter& printer);

} // namespace zv::report
