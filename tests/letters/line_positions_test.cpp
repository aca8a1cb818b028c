#include "letters/document/kept_field_sizes.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_pages.h"
#include "letters/document/line_positions.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>
#include <vector>

namespace zv::briefe
{
namespace
{

QTextCharFormat fontFormat(const QString& family, double points, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

void insertFieldIn(QTextCursor& cursor, int id, const QTextCharFormat& format)
{
    cursor.setCharFormat(format);
    insertField(cursor, id, kNewFieldFlags);
}

// A letter whose lines hold fields in every kind of place: in running text of several fonts and
// before tabs, on both edges of wrapped justified lines, beside a combining accent, right aligned and
// centred, in a narrow paragraph that a long value overflows, and in a table cell.
void fillFieldLetter(LetterDocument& letter)
{
    const QTextCharFormat sans = fontFormat(QStringLiteral("Liberation Sans"), 11);
    const QTextCharFormat serif = fontFormat(QStringLiteral("DejaVu Serif"), 13.5, false, true);
    const QTextCharFormat bold = fontFormat(QStringLiteral("Liberation Sans"), 9.25, true);
    const QTextCharFormat mono = fontFormat(QStringLiteral("DejaVu Sans Mono"), 10);
    for (int id = 1001; id <= 1004; ++id)
        letter.fields().define(id, QStringLiteral("{Feld%1}").arg(id));
    QTextCursor cursor(&letter.body());
    cursor.insertText(QStringLiteral("An "), sans);
    insertFieldIn(cursor, 1001, bold);
    insertFieldIn(cursor, 1002, serif);
    cursor.insertText(QStringLiteral(" in\t"), serif);
    insertFieldIn(cursor, 1003, mono);
    cursor.insertText(QStringLiteral("\u0301 wegen Ihrer "), bold);
    insertFieldIn(cursor, 1001, serif);
    cursor.insertText(QStringLiteral("\u0903 Bestellung"), sans);
    insertFieldIn(cursor, 1004, sans);

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.insertBlock(justified);
    for (int i = 0; i < 8; ++i) {
        cursor.insertText(QStringLiteral("Wir danken für den Auftrag über "), i % 2 ? sans : serif);
        insertFieldIn(cursor, 1001 + i % 4, i % 3 ? sans : bold);
        cursor.insertText(QStringLiteral(" und liefern\tnächste Woche. "), mono);
    }
    for (const Qt::Alignment alignment : {Qt::AlignRight, Qt::AlignHCenter}) {
        QTextBlockFormat aligned;
        aligned.setAlignment(alignment);
        cursor.insertBlock(aligned);
        insertFieldIn(cursor, 1002, serif);
        cursor.insertText(QStringLiteral(", den "), sans);
        insertFieldIn(cursor, 1004, bold);
        cursor.insertText(QStringLiteral(" (Eingang)\tbestätigt"), serif);
    }
    QTextBlockFormat narrow;
    narrow.setLeftMargin(2800);
    narrow.setRightMargin(2800);
    cursor.insertBlock(narrow);
    cursor.insertText(QStringLiteral("Firma "), sans);
    insertFieldIn(cursor, 1001, sans);
    cursor.insertText(QStringLiteral(" Ende"), sans);

    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    QTextTable* table = cursor.insertTable(1, 2, tableFormat);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    cell.insertText(QStringLiteral("Kunde "), sans);
    insertFieldIn(cell, 1001, sans);
    cell.insertText(QStringLiteral(" Nr."), serif);
    QTextCursor second = table->cellAt(0, 1).firstCursorPosition();
    insertFieldIn(second, 1002, mono);
}

// The caret positions of every line of the laid-out body, ascending: first the edges of the pieces
// the pages are cut into (line ends, fields, tabs), then every position.
void expectPositionsOfCursorToX(const LaidOutText& laid, const std::string& values)
{
    int lines = 0;
    for (QTextBlock block = laid.text.begin(); block.isValid(); block = block.next()) {
        const LaidOutParagraph paragraph(block, &laid.fields, &laid.runs);
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int l = 0; l < layout->lineCount(); ++l, ++lines) {
            const QTextLine line = layout->lineAt(l);
            const int end = line.textStart() + line.textLength();
            std::vector<int> edges{line.textStart()};
            for (int at = line.textStart(); at < end; ++at)
                if (text.at(at) == QChar::ObjectReplacementCharacter || text.at(at) == QLatin1Char('\t'))
                    edges.insert(edges.end(), {at, at + 1});
            edges.push_back(end);
            LinePositions pieces(paragraph, line);
            for (const int at : edges)
                EXPECT_EQ(pieces.x(at), line.cursorToX(at))
                    << values << ": paragraph " << block.blockNumber() << " line " << l << " edge " << at;
            LinePositions positions(paragraph, line);
            for (int at = line.textStart(); at <= end; ++at)
                EXPECT_EQ(positions.x(at), line.cursorToX(at))
                    << values << ": paragraph " << block.blockNumber() << " line " << l << " position " << at;
        }
    }
    EXPECT_GT(lines, 12) << values;
}

TEST(LinePositions, AreTheCaretPositionsOfTheLayout)
{
    LetterDocument letter;
    fillFieldLetter(letter);
    LaidOutTexts texts;
    const QString longValue =
        QStringLiteral("Müller & Söhne Maschinenbau Gesellschaft mit beschränkter Haftung");
    const struct {
        const char* name;
        QStringList values;
    } cases[] = {
        {"codes", {}},
        {"short",
         {QStringLiteral("Ott"), QStringLiteral("Köln"), QStringLiteral("Nr. 7"), QStringLiteral("1.")}},
        {"long", {longValue, QStringLiteral("Frankfurt am Main"), longValue, QStringLiteral("31.12.2026")}},
        {"empty", {QString(), QStringLiteral("Aachen"), QString(), QString()}},
    };
    // One kept copy for all: the later customers' carets come partly from what the earlier layouts
    // taught.
    for (const auto& customer : cases) {
        letter.fields().setView(customer.values.isEmpty() ? FieldTable::View::Codes
                                                          : FieldTable::View::Values);
        for (int i = 0; i < customer.values.size(); ++i)
            letter.fields().setValue(1001 + i, customer.values[i]);
        // 160 mm wide at 1200 dots per inch, as the pages lay the text out.
        expectPositionsOfCursorToX(texts.laidOut(letter, letter.body(), 7559, 13000), customer.name);
    }
}

} // namespace
} // namespace zv::briefe
