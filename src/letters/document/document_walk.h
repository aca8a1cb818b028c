#pragma once

#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextBlock;
class QTextDocument;
class QTextTable;
class QTextTableCell;

namespace zv::briefe
{

// One run of a paragraph: text in one character format, or one field or one picture.
struct TextRun {
    enum class Kind { Text, Field, Picture };
    Kind kind = Kind::Text;
    QString text; // the text of a text run
    QTextCharFormat format;
};

// The runs of a paragraph in order; object characters that are neither field nor picture are left out.
std::vector<TextRun> paragraphRuns(const QTextBlock& block);

// Receives a text in reading order: paragraphs, and tables with their cells row by row (a cell that
// spans others comes once, at its first row and column).
class DocumentVisitor
{
  public:
    virtual ~DocumentVisitor() = default;
    virtual void paragraph(const QTextBlock& block) = 0;
    virtual void beginTable(const QTextTable& table) = 0;
    virtual void beginCell(const QTextTable& table, const QTextTableCell& cell) = 0;
    virtual void endCell(const QTextTable& table, const QTextTableCell& cell) = 0;
    virtual void endTable(const QTextTable& table) = 0;
};

void walkDocument(const QTextDocument& document, DocumentVisitor& visitor);

} // namespace zv::briefe
