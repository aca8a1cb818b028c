#pragma once

#include <QByteArray>
#include <QString>

namespace zv::briefe
{

class LetterDocument;

// The file format of a letter by the extension after the last point of the file name, in any case:
// "hed" 0 (native), "txt" 1 (plain text), "rtf" 3 (RTF); -1 for any other or none.
int letterFormatOf(const QString& fileName);

// Reads a letter file in the format into the letter. On failure (file unreadable, wrong format,
// damaged) false, and the letter is as it was. `unshown`, when given, receives how many characters
// of the file the editor cannot show and left out (a plain-text file's NULs or halves of
// characters, see readPlainText).
bool readLetterFile(LetterDocument& letter, const QString& path, int format, int* unshown = nullptr);
// The same from the file's bytes.
bool readLetterBytes(LetterDocument& letter, const QByteArray& bytes, int format, int* unshown = nullptr);

// What the editor says when a letter's file held characters it cannot show and left out.
QString unshownCharactersText(const QString& fileName, int count);

// The letter's file in the format.
QByteArray letterBytes(const LetterDocument& letter, int format);
// Writes the letter's file; the old file stays whole until the new one is complete. False when it
// cannot be written (nothing of the letter changes either way).
bool writeLetterFile(const LetterDocument& letter, const QString& path, int format);

} // namespace zv::briefe
