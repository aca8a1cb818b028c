#pragma once

#include "platform/canvas/document.h"

namespace zv::canvas
{

// The page as the print backend draws it: its items and, at its foot, the footer's parts in the
// document's footer font (one part centred; with two or three parts the first left, the second
// centred, the third right).
print::Page displayPage(const Document& document, int pageIndex);

// The flags of a text item that the surface places by the top of its line.
inline constexpr int kTextLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

} // namespace zv::canvas
