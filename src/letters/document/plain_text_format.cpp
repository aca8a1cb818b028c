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
// counted with the others; without a mark by the rule of every text file.
QString letterText(const QByteArray& bytes)
{
    const auto behindMark = [&bytes](QStringConverter::Encoding encoding, qsizetype markSize) -> QString {
        QStringDecoder decoder(encoding,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(markSize));
    };
    if (bytes.startsWith("\xff\xfe"))
        return behindMark(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xfe\xff"))
        return behindMark(QStringConverter::Utf16BE, 2);
    if (runtime::startsWithByteOrderMark(bytes))
        return behindMark(QStringConverter::Utf8, 3);
    return runtime::decodeText(bytes);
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
    QString text = letterText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const qsizetype gelesen = text.size();
    text.removeIf([](QChar c) {
        return c == QChar::Null || c == QChar::ObjectReplacementCharacter || c == QChar::ByteOrderMark;
    });
    QTextCursor(&letter.body()).insertText(text);
    return int(gelesen - text.size());
}

} // namespace zv::briefe
