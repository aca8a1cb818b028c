#pragma once

#include <QByteArray>

namespace zv::briefe
{

class LetterDocument;

// Plain text: paragraphs as lines ending in CR LF, table cells of a row separated by tabs, a field
// as the text it shows. Written as plain ASCII, or as UTF-8 behind its byte-order mark when a
// character needs more. Read as UTF-16 behind its byte-order mark (either order of the bytes), else
// by the rule of every text file (`runtime::decodeText`), so that the old Windows-1252 letters keep
// reading. Characters the editor cannot show are left out on reading: NUL, the object mark U+FFFC
// and a byte-order mark inside the text (U+FEFF: a second mark behind the file's own, or one that a
// NUL before the file's mark leaves behind). So is what no file written again could hold: half of a
// surrogate pair standing alone in UTF-16, and an odd last byte of UTF-16 (half a character, counted
// as one); readPlainText returns how many.
QByteArray writePlainText(const LetterDocument& letter);
int readPlainText(const QByteArray& bytes, LetterDocument& letter);

} // namespace zv::briefe
