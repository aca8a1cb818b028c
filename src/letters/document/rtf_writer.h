#pragma once

#include <QByteArray>

namespace zv::briefe
{

class LetterDocument;

// The letter as an RTF 1.x document in code page 1252 (other characters as \u escapes): font and
// colour tables, page set-up, character and paragraph formats, tabs, line and page breaks, tables,
// pictures as PNG or JPEG, header and footer; a data field as an RTF field whose result is the text
// the field shows.
QByteArray writeRtf(const LetterDocument& letter);

} // namespace zv::briefe
