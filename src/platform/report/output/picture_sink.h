#pragma once

#include "platform/report/output/output_sink.h"

namespace zv::report
{

// One picture file per page: JPEG or BMP at 150 dpi, or SVG (the vector picture of this system,
// written where the original wrote Windows metafiles).
class PictureSink : public OutputSink
{
  public:
    enum class Kind { Jpeg, Bmp, Svg };
    PictureSink(Kind kind, const QString& file, const QString& title);
    bool addPage(const Page& page, ImageStore& images) override;
    bool finish(ImageStore&) override { return true; }

  private:
    Kind kind_;
    QString file_;
    QString title_;
    int pages_ = 0;
};

} // namespace zv::report
