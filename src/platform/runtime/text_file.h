#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

// Text files of the program folder and exports. Files are read as UTF-8 when they are valid UTF-8
// (a leading byte-order mark is dropped), else as Windows-1252. The program's own settings files
// are written as UTF-8; files that other programs read are written in the encoding their readers
// expect (Windows-1252 unless stated otherwise), where a character the encoding lacks becomes "?".
namespace zv::runtime
{

enum class TextEncoding { Utf8, Windows1252 };

QString decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The text of a file; nothing when the file does not exist (the runtime's "File not found", 53,
// after which defaults stand). A file that exists but cannot be read throws RuntimeError 75.
std::optional<QString> readTextFile(const QString& path);

// Replaces the file with the text at once: until the new text is complete on disk the old file
// stays. Throws RuntimeError (75 when the file cannot be created, 57 when writing fails).
void writeTextFile(const QString& path, const QString& text, TextEncoding encoding);

// The same written piece by piece, for exports too large to hold as one text: the file is created
// at once (75 when it cannot be), takes the text as it comes, encoded in pieces, and replaces the
// old file only at `commit` (57 when writing fails). Without a commit the old file stays.
class TextFileWriter
{
  public:
    TextFileWriter(const QString& path, TextEncoding encoding);
    void write(const QString& text);
    void commit();

  private:
    void writePiece();

    QSaveFile file_;
    TextEncoding encoding_;
    QString piece_;
};

} // namespace zv::runtime
