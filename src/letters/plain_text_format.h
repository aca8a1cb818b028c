#pragma once

#include <QByteArray>

namespace zv::briefe
{

class LetterDocument;

// Plain text: paragraphs as lines ending in CR LF, table cells of a row separated by tabs, a field
// as the text it shows. Written as Windows-1252 unless a character needs UTF-8; read as UTF-8 when
// the bytes are valid UTF-8, else as Windows-1252.
QByteArray writePlainText(const LetterDocument& letter);
void readPlainText(const QByteArray& bytes, LetterDocument& letter);

} // namespace zv::briefe
