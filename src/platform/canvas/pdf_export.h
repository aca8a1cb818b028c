#pragma once

#include "platform/canvas/document.h"

#include <QString>

namespace zv::canvas
{

// Writes every page of the document to a PDF file, each page in its own paper size and
// orientation. Throws CanvasError when the file cannot be written.
void writePdf(const Document& document, const QString& path, const QString& title = {});

} // namespace zv::canvas
