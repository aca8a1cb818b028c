/*
 * Reads the bytes as a letter, writes the accepted letter out and reads that again; the plain text
 * must be the same both times. A refused input passes at once, since refusing is a proper answer
 * to damaged bytes.
 */
#include "stored_file_checks.h"

#include "letters/document/letter_document.h"
#include "letters/document/letter_files.h"

#include <QTextDocument>

namespace zv::fuzz
{

QString checkLetterRtf(const QByteArray& bytes)
{
    briefe::LetterDocument letter;
    if (!briefe::readLetterBytes(letter, bytes, 3))
        return {};
    if (!letter.pageSetup().isUsable())
        return QStringLiteral("accepted a page set-up without room for text");
    // What was read is written again, and the reader takes what the writer wrote.
    const QByteArray written = briefe::letterBytes(letter, 3);
    briefe::LetterDocument again;
    if (!briefe::readLetterBytes(again, written, 3))
        return QStringLiteral("the RTF written from an accepted file does not read back");
    // Compares the characters only; a change in formatting would not show here.
    if (again.body().toPlainText() != letter.body().toPlainText())
        return QStringLiteral("the text changed on its way through the writer");
    return {};
}

} // namespace zv::fuzz
