/*
 * Replaces pages and images together, so both describe the same letter state.
 */
#include "letters/document/letter_page_source.h"

#include "letters/document/letter_document.h"

namespace zv::briefe
{

void LetterPageSource::update()
{
    pages_ = letter_.pages();
    images_ = letter_.pageImages();
}

} // namespace zv::briefe
