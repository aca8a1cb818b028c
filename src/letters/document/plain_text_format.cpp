#include "letters/document/plain_text_format.h"

#include "letters/document/document_walk.h"
#include "letters/document/letter_document.h"
#include "platform/runtime/text_file.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace zv::briefe
{
namespace
{

class TextWriter : public DocumentVisitor
{
  public:
    explicit TextWriter(const FieldTable& fields) : fields_(fields) {}
    QString text;

    void paragraph(const QTextBlock& block) override
    {
        if (cellDepth_ > 0 && !firstInCell_)
            text += QLatin1Char(' ');
        firstInCell_ = false;
        for (const TextRun& run : paragraphRuns(block)) {
            if (run.kind == TextRun::Kind::Text) {
                QString piece = run.text;
                piece.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
                piece.replace(QChar::Nbsp, QLatin1Char(' '));
                text += piece;
            } else if (run.kind == TextRun::Kind::Field) {
                text += fields_.shownText(fieldId(run.format), fieldFlags(run.format));
            }
        }
        if (cellDepth_ == 0)
            text += QStringLiteral("\r\n");
    }
    void beginTable(const QTextTable&) override {}
    void beginCell(const QTextTable&, const QTextTableCell& cell) override
    {
        if (cellDepth_++ == 0 && cell.column() > 0)
            text += QLatin1Char('\t');
        firstInCell_ = true;
    }
    void endCell(const QTextTable& table, const QTextTableCell& cell) override
    {
        if (--cellDepth_ == 0 && cell.column() + cell.columnSpan() >= table.columns())
            text += QStringLiteral("\r\n");
    }
    void endTable(const QTextTable&) override {}

  private:
    const FieldTable& fields_;
    int cellDepth_ = 0;
    bool firstInCell_ = false;
};

// The text of a letter file's bytes: behind a byte-order mark of UTF-16 (either order of the bytes)
// or of UTF-8 in that encoding, a second mark kept as a character so that it is left out and
// counted with the others; without a mark by the rule of every text file. An odd last byte behind a
// mark of UTF-16 is half a character: it is left out and counted in `leftOut`.
QString letterText(const QByteArray& bytes, qsizetype& leftOut)
{
    const auto behindMark = [&bytes](QStringConverter::Encoding encoding, qsizetype markSize,
                                     qsizetype oddBytes) -> QString {
        QStringDecoder decoder(encoding,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(markSize).chopped(oddBytes));
    };
    const qsizetype oddUtf16Byte = bytes.size() % 2;
    if (bytes.startsWith("\xff\xfe")) {
        leftOut += oddUtf16Byte;
        return behindMark(QStringConverter::Utf16LE, 2, oddUtf16Byte);
    }
    if (bytes.startsWith("\xfe\xff")) {
        leftOut += oddUtf16Byte;
        return behindMark(QStringConverter::Utf16BE, 2, oddUtf16Byte);
    }
    if (runtime::startsWithByteOrderMark(bytes))
        return behindMark(QStringConverter::Utf8, 3, 0);
    return runtime::decodeText(bytes);
}

// Leaves out the halves of surrogate pairs that stand alone (UTF-16 passes them on as they are, and
// no file written again could hold them); returns how many.
qsizetype removeLoneSurrogates(QString& text)
{
    QString kept;
    kept.reserve(text.size());
    qsizetype removed = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (c.isSurrogate()) {
            ++removed;
        } else {
            kept += c;
        }
    }
    if (removed > 0)
        text = kept;
    return removed;
}

} // namespace

QByteArray writePlainText(const LetterDocument& letter)
{
    TextWriter writer(letter.fields());
    walkDocument(letter.body(), writer);
    QString text = writer.text;
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    // Windows-1252 could read back as other characters ("Gruß“" is valid UTF-8); UTF-8 behind its
    // byte-order mark reads back as written, here and in any editor.
    return runtime::encodeTextMarked(text);
}

int readPlainText(const QByteArray& bytes, LetterDocument& letter)
{
    qsizetype leftOut = 0;
    QString text = letterText(bytes, leftOut);
    leftOut += removeLoneSurrogates(text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const qsizetype gelesen = text.size();
    text.removeIf([](QChar c) {
        return c == QChar::Null || c == QChar::ObjectReplacementCharacter || c == QChar::ByteOrderMark;
    });
    QTextCursor(&letter.body()).insertText(text);
    return int(leftOut + gelesen - text.size());
}

} // namespace zv::briefe
