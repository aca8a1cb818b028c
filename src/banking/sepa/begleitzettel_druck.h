#pragma once

#include "platform/print/page.h"

#include <vector>

class QTextDocument;

namespace zv::banking
{

// The pages of a laid-out text document (the accompanying note as the preview shows it) for the
// print backend: A4 in millimetres with margins of 15 mm, every line of text at its place, table
// cells framed. The document is laid out anew for the page width.
std::vector<print::Page> dokumentSeiten(const QTextDocument& dokument);

} // namespace zv::banking
