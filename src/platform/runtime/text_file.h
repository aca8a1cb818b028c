#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <QStringView>
#include <optional>

// Text files of the program folder, letters, imports and exports. Every text file is read by one
// rule (`textEncodingOf`): UTF-8 when it starts with the byte-order mark (the mark is dropped), or
// when its bytes are valid UTF-8 and hold a character beyond ASCII and none that Windows-1252 text
// gives only by accident; any other file as Windows-1252. The program's own settings files are
// written as UTF-8, with the mark where the text would otherwise read back as Windows-1252; files
// that other programs read are written in the encoding their readers expect (Windows-1252 unless
// stated otherwise), where a character the encoding lacks becomes "?".
namespace zv::runtime
{

enum class TextEncoding { Utf8, Windows1252 };

// The encoding the bytes of a text file are read in. Windows-1252 text is valid UTF-8 only where
// each of its letters beyond ASCII is followed by as many of the bytes 0x80 to 0xBF (the typographic
// marks and symbols) as a UTF-8 sequence needs: "Gruß“" is DF 93, in UTF-8 the NKo letter U+07D3.
// Such pairs give characters that no German text holds: a control character U+0080 to U+009F ("Â"
// before one of the marks), or a letter of the scripts from Armenian to NKo (U+0530 to U+07FF, from
// "Ö", "Ü", "ß" and the other capitals from "Ô" on before a mark) standing alone, with no character
// of that range before or after it; a file whose UTF-8 reading holds one is read as Windows-1252.
TextEncoding textEncodingOf(QByteArrayView bytes);
// Whether the bytes start with the UTF-8 byte-order mark.
bool startsWithByteOrderMark(QByteArrayView bytes);
// Whether `text` (read as UTF-8) holds a character that Windows-1252 text gives only by accident.
bool heldOnlyByAccident(QStringView text);

// The text of a file's bytes by that rule, the byte-order mark dropped.
QString decodeText(QByteArrayView bytes);
QByteArray encodeText(const QString& text, TextEncoding encoding);
// The bytes of a file that `decodeText` reads back as `text` and any editor reads alike: plain ASCII
// as it is, any other text as UTF-8 behind its byte-order mark.
QByteArray encodeTextMarked(const QString& text);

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
