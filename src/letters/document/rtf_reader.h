#pragma once

#include <QByteArray>

namespace zv::briefe
{

class LetterDocument;

// Reads an RTF document into an empty letter: text, character and paragraph formats, tabs, line
// and page breaks, tables, PNG and JPEG pictures (other pictures as a placeholder), header, footer,
// page set-up, and the fields this program writes; groups and control words it does not know are
// skipped. False for input that is no RTF or is damaged (unbalanced or too deep groups, numbers or
// pictures out of range, a cut-off file); reading stays within bounds of time and memory.
bool readRtf(const QByteArray& bytes, LetterDocument& letter);

} // namespace zv::briefe
