#pragma once

#include "platform/print/page.h"

#include <memory>
#include <vector>

class QTextDocument;

namespace zv::briefe
{

class KeptFieldSizes;
class LetterDocument;
class PrintFonts;
class RunAdvances;

// A copy of a part of a letter laid out, with the sizes its layout took for the data fields, the
// advances of text runs learnt from its layouts and the print fonts of its formats.
struct LaidOutText {
    QTextDocument& text;
    const KeptFieldSizes& fields;
    RunAdvances& runs;
    PrintFonts& fonts;
};

// Copies of a letter's texts laid out for its pages, kept for the next layout: a serial letter
// lays the same text out for every customer, only the values of its fields change. A kept copy is
// laid out again in whole, as a new copy would be. The letter empties the keeper whenever a text or
// a picture changes.
class LaidOutTexts
{
  public:
    LaidOutTexts();
    ~LaidOutTexts();
    LaidOutTexts(const LaidOutTexts&) = delete;
    LaidOutTexts& operator=(const LaidOutTexts&) = delete;

    // A copy of a part of the letter laid out at the width, `pageHeight` above 0 breaking it into
    // pages; kept until the next clear().
    LaidOutText laidOut(const LetterDocument& letter, const QTextDocument& part, double width,
                        double pageHeight);
    void clear();

  private:
    struct Kept;
    std::vector<Kept> kept_;
};

// The letter broken into pages at its page set-up: the text laid out at the text width, page by
// page (a paragraph that asks for a page break starts a new page), each page with the header at
// the top and the footer at the bottom. Items are in dots of 1/1200 inch from the paper's corner.
std::vector<print::Page> layoutLetterPages(const LetterDocument& letter);
// The same, taking the laid-out texts from the keeper.
std::vector<print::Page> layoutLetterPages(const LetterDocument& letter, LaidOutTexts& texts);

} // namespace zv::briefe
