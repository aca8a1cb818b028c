#pragma once

#include "platform/report/page_content.h"

#include <QString>
#include <vector>

namespace zv::report
{

// The preview file (".LL" beside the layout): the finished pages of a preview print, with the pictures
// they show, so that the viewer can page, zoom and print them later. Binary, big-endian: "ZVLL",
// format version 2, the pictures (path, PNG), then the pages with their items; texts as UTF-8 and
// fonts as family, size and styles. The reader trusts nothing in the file: every number is
// checked against its range and every count and length against the bytes left, so a damaged file
// is reported as such instead of being drawn or allocated from.
bool writePreviewFile(const QString& path, const std::vector<Page>& pages, ImageStore& images,
                      QString* error);

struct PreviewDocument {
    bool ok = false;
    QString error;
    std::vector<Page> pages;
    ImageStore images;
};
PreviewDocument readPreviewFile(const QString& path);

// The preview file of a layout: its path with the extension ".LL".
QString previewFileOf(const QString& layoutPath);

} // namespace zv::report
