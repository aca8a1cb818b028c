/*
 * Turns a Qt text document into a sequence of visitor calls and splits paragraphs into runs.
 * Frames and tables are walked by two functions that call each other, so a table inside a cell
 * arrives between the beginCell and endCell of that cell. Plain frames are passed through without
 * a call of their own.
 */
#include "letters/document/document_walk.h"

#include "letters/document/letter_fields.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace zv::briefe
{
namespace
{

void walkFrame(QTextFrame::iterator it, DocumentVisitor& visitor);

void walkTable(QTextTable& table, DocumentVisitor& visitor)
{
    visitor.beginTable(table);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            // For a place covered by a merged cell, cellAt gives the merged cell. One over columns
            // 0 and 1 is visited at column 0; at column 1 it still reports column 0 and is
            // skipped.
            if (cell.row() != r || cell.column() != c)
                continue;
            visitor.beginCell(table, cell);
            walkFrame(cell.begin(), visitor);
            visitor.endCell(table, cell);
        }
    visitor.endTable(table);
}

void walkFrame(QTextFrame::iterator it, DocumentVisitor& visitor)
{
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                walkTable(*table, visitor);
            else
                walkFrame(child->begin(), visitor);
        } else if (it.currentBlock().isValid()) {
            visitor.paragraph(it.currentBlock());
        }
    }
}

} // namespace

std::vector<TextRun> paragraphRuns(const QTextBlock& block)
{
    std::vector<TextRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString text = fragment.text();
        qsizetype start = 0;
        // Runs one step past the end so that the text after the last object is stored too. With
        // "ab", an object and "c", the object at 2 stores "ab" and itself, and the step at 4
        // stores "c".
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool object = i < text.size() && text.at(i) == QChar::ObjectReplacementCharacter;
            if (i < text.size() && !object)
                continue;
            if (i > start)
                runs.push_back({TextRun::Kind::Text, text.mid(start, i - start), format});
            if (object) {
                if (isField(format))
                    runs.push_back({TextRun::Kind::Field, {}, format});
                else if (format.isImageFormat())
                    runs.push_back({TextRun::Kind::Picture, {}, format});
            }
            start = i + 1;
        }
    }
    return runs;
}

void walkDocument(const QTextDocument& document, DocumentVisitor& visitor)
{
    walkFrame(document.rootFrame()->begin(), visitor);
}

} // namespace zv::briefe
