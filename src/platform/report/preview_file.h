#pragma once

#include "platform/report/page_content.h"

#include <QString>
#include <vector>

namespace zv::report
{

// The preview file (".LL" beside the layout): the finished pages of a preview print, with the pictures
// they show, so that the viewer can page, zoom and print them later. Binary (QDataStream, Qt 6.4):
// "ZVLL", format version, the pictures (path, image), then the pages with their items.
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
