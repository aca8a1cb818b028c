#include "letter_fixture.h"

#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace zv::briefe
{

QByteArray pngBytes(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void fillSampleLetter(LetterDocument& letter)
{
    letter.fields().define(1001, QStringLiteral("{Name_Firma}"));
    letter.fields().define(1007, QStringLiteral("{Ort}"));
    letter.fields().setValue(1001, QStringLiteral("Müller & Söhne {GmbH}"));
    QTextCursor cursor(&letter.body());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("An "));
    insertField(cursor, 1001, kNewFieldFlags);
    cursor.insertText(QStringLiteral(" in "));
    insertField(cursor, 1007, feldflag::kVisible | feldflag::kEditable | 1);
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    cursor.insertBlock(left);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Größe"), bold);
    cursor.insertText(QStringLiteral(" 5 € \\ "), QTextCharFormat());
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral("kursiv"), italic);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    cursor.insertText(QStringLiteral(" unten"), underline);
    cursor.insertText(QStringLiteral(" Zeile") + QChar(QChar::LineSeparator) +
                          QStringLiteral("umbruch\tTab ł"),
                      QTextCharFormat());
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    QTextTable* table = cursor.insertTable(2, 3, tableFormat);
    const char* texts[] = {"A1", "B1", "C1", "A2", "B2", "C2"};
    for (int i = 0; i < 6; ++i)
        table->cellAt(i / 3, i % 3).firstCursorPosition().insertText(QString::fromLatin1(texts[i]));
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    QTextImageFormat image;
    image.setName(letter.addPicture(pngBytes(48, 24, Qt::darkGreen)));
    image.setWidth(96);
    image.setHeight(48);
    image.setProperty(kPictureSizeModeProperty, 1);
    cursor.insertImage(image);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(pageBreak);
    cursor.insertText(QStringLiteral("Seite zwei"));
    QTextCursor(&letter.header()).insertText(QStringLiteral("Kopfzeile"));
    QTextCursor footer(&letter.footer());
    footer.insertText(QStringLiteral("Fußzeile "));
    insertField(footer, 1001, kNewFieldFlags);
}

std::string describe(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += QStringLiteral("<page>");
        if (QTextCursor(block).currentTable())
            out += QStringLiteral("|");
        const Qt::Alignment align = block.blockFormat().alignment();
        if (align & Qt::AlignHCenter)
            out += QStringLiteral("<center>");
        else if (align & Qt::AlignRight)
            out += QStringLiteral("<right>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (isField(format)) {
                out += QStringLiteral("[%1/%2]").arg(fieldId(format)).arg(fieldFlags(format));
                continue;
            }
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                out += QStringLiteral("<%1x%2 %3>")
                           .arg(qRound(image.width()))
                           .arg(qRound(image.height()))
                           .arg(image.intProperty(kPictureSizeModeProperty));
                continue;
            }
            QString text = fragment.text();
            if (text.trimmed().isEmpty()) {
                out += text;
                continue;
            }
            if (format.fontWeight() >= QFont::Bold)
                text = QLatin1Char('*') + text + QLatin1Char('*');
            if (format.fontItalic())
                text = QLatin1Char('/') + text + QLatin1Char('/');
            if (format.fontUnderline())
                text = QLatin1Char('_') + text + QLatin1Char('_');
            out += text;
        }
        out += QLatin1Char('\n');
    }
    return out.toStdString();
}

} // namespace zv::briefe
