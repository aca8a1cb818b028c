#include "platform/report/output/collecting_sink.h"
#include "platform/report/output/output_sink.h"
#include "platform/report/output/paged_device_sink.h"
#include "platform/report/output/picture_sink.h"
#include "platform/report/report_types.h"

namespace zv::report
{

std::unique_ptr<OutputSink> createSink(const QString& t, const QString& file, const QString& title)
{
    if (t == target::Pdf)
        return std::make_unique<PagedDeviceSink>(file, title);
    if (t == target::Preview)
        return std::make_unique<PreviewSink>(file);
    if (t == target::Jpeg)
        return std::make_unique<PictureSink>(PictureSink::Kind::Jpeg, file, title);
    if (t == target::Bmp)
        return std::make_unique<PictureSink>(PictureSink::Kind::Bmp, file, title);
    if (t == target::Emf)
        return std::make_unique<PictureSink>(PictureSink::Kind::Svg, file, title);
    if (t == target::Html)
        return std::make_unique<HtmlSink>(file, title);
    if (t == target::Rtf)
        return std::make_unique<RtfSink>(file);
    return nullptr;
}

} // namespace zv::report
