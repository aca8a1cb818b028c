#pragma once

#include "platform/report/page_content.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zv::report
{

// Where the finished pages of a print go. A sink opens its device with the first page.
class OutputSink
{
  public:
    virtual ~OutputSink() = default;
    // Adds one finished page; false on a failure (error() says why).
    virtual bool addPage(const Page& page, ImageStore& images) = 0;
    // Completes the output; false on a failure.
    virtual bool finish(ImageStore& images) = 0;
    QString error() const { return error_; }
    // The files written, the first one first.
    QStringList files() const { return files_; }

  protected:
    QString error_;
    QStringList files_;
};

// The sink of an output target but the printer ones ("PRN", "FILE"): `file` is the export file;
// nullptr for a printer target or an unknown one.
std::unique_ptr<OutputSink> createSink(const QString& target, const QString& file, const QString& title);

// The name of the file of page `page` (1-based) of a picture export: the first page keeps the name,
// the others get "_<page>" before the extension.
QString pageFileName(const QString& file, int page);

} // namespace zv::report
