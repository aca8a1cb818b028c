#pragma once

#include "platform/print/page.h"

#include <vector>

namespace zv::briefe
{

class LetterDocument;

// The letter broken into pages at its page set-up: the text laid out at the text width, page by
// page (a paragraph that asks for a page break starts a new page), each page with the header at
// the top and the footer at the bottom. Items are in dots of 1/1200 inch from the paper's corner.
std::vector<print::Page> layoutLetterPages(const LetterDocument& letter);

} // namespace zv::briefe
