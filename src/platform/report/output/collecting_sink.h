#pragma once

#include "platform/report/output/output_sink.h"

#include <vector>

namespace zv::report
{

// Keeps every page and writes the whole document when the print ends.
class CollectingSink : public OutputSink
{
  public:
    explicit CollectingSink(QString file) : file_(std::move(file)) {}
    bool addPage(const Page& page, ImageStore&) override
    {
        pages_.push_back(page);
        return true;
    }
    bool finish(ImageStore& images) override;

  protected:
    // Writes the pages to the file; false and error_ set on failure.
    virtual bool write(const std::vector<Page>& pages, ImageStore& images, const QString& file) = 0;
    // Writes bytes to the file, atomically.
    bool writeBytes(const QByteArray& bytes);

    QString file_;
    std::vector<Page> pages_;
};

// The preview file beside the layout.
class PreviewSink : public CollectingSink
{
  public:
    using CollectingSink::CollectingSink;

  protected:
    bool write(const std::vector<Page>& pages, ImageStore& images, const QString& file) override;
};

// A HTML file: each page a block of absolutely placed items, pictures embedded.
class HtmlSink : public CollectingSink
{
  public:
    HtmlSink(QString file, QString title) : CollectingSink(std::move(file)), title_(std::move(title)) {}

  protected:
    bool write(const std::vector<Page>& pages, ImageStore& images, const QString& file) override;

  private:
    QString title_;
};

// A RTF file: the texts of each page in their lines, columns placed by tab stops.
class RtfSink : public CollectingSink
{
  public:
    using CollectingSink::CollectingSink;

  protected:
    bool write(const std::vector<Page>& pages, ImageStore& images, const QString& file) override;
};

} // namespace zv::report
