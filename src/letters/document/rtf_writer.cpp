/*
 * Turns a letter into RTF bytes: body, header and footer are each walked as a document part, and
 * one visitor turns paragraphs, tables, fields and pictures into control words. The parts share
 * one set of font and colour tables, which gives out numbers while the text is written. So the
 * parts are written first and joined behind the finished tables and the page set-up. Paragraphs
 * outside tables go straight to the output, while those in a cell are held until the cell ends,
 * because only then is it known which one is the last.
 */
#include "letters/document/rtf_writer.h"

#include "letters/document/document_walk.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "platform/runtime/rtf_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

namespace zv::briefe
{
namespace
{

// There are 1440 twips to the inch of 25.4 mm, so a paper width of 210 mm gives 11905.5 and is
// written as 11906.
int twipsOfMillimetres(double millimetres)
{
    return qRound(millimetres * 1440.0 / 25.4);
}

int twipsOfUnits(double units)
{
    return qRound(units * 1440.0 / kUnitsPerInch);
}

// Control words take whole numbers only, so fractions are rounded here and not cut off.
QByteArray number(double value)
{
    return QByteArray::number(qRound(value));
}

// The field's name for other programs: its code without the braces.
QString fieldName(const FieldTable& fields, int id)
{
    QString code = fields.code(id);
    if (code.startsWith(QLatin1Char('{')) && code.endsWith(QLatin1Char('}')))
        code = code.mid(1, code.size() - 2);
    // A MERGEFIELD name ends at the first space, so a code such as {A B} goes out as A_B.
    code.replace(QLatin1Char(' '), QLatin1Char('_'));
    return code;
}

// The fonts and colours a letter uses, numbered for the tables.
class Tables
{
  public:
    // The default family is entered first and so gets number 0, the one that \deff0 in the file
    // head refers to.
    explicit Tables(const QString& defaultFamily) { font(defaultFamily); }

    // Returns the number of a known family or appends a new one. Entries are never moved or
    // removed, since numbers already written into the text must keep their meaning.
    int font(const QString& family)
    {
        const qsizetype at = fonts_.indexOf(family);
        if (at >= 0)
            return int(at);
        fonts_.append(family);
        return int(fonts_.size() - 1);
    }
    // Colour 0 is the automatic one; colours count from 1.
    int colour(const QColor& colour)
    {
        // Alpha is masked off because the colour table holds only red, green and blue; colours
        // that differ just in alpha share one entry.
        const QRgb rgb = colour.rgb() & 0xffffff;
        const qsizetype at = colours_.indexOf(rgb);
        if (at >= 0)
            return int(at + 1);
        colours_.append(rgb);
        return int(colours_.size());
    }
    QByteArray fontTable() const
    {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            const QString& family = fonts_.at(i);
            const char* kind =
                family.contains(QLatin1String("Serif")) || family.contains(QLatin1String("Times"))
                    ? "\\froman"
                : family.contains(QLatin1String("Mono")) || family.contains(QLatin1String("Courier"))
                    ? "\\fmodern"
                    : "\\fswiss";
            out += "{\\f" + QByteArray::number(i) + kind + "\\fcharset0 " + runtime::rtfEscape(family) + ";}";
        }
        return out + "}\n";
    }
    // The semicolon right after \colortbl closes an empty entry 0, the automatic colour, which is
    // why the first stored colour is number 1. Must be called after all parts are written, as must
    // fontTable(), or late entries would be missing.
    QByteArray colourTable() const
    {
        QByteArray out = "{\\colortbl;";
        for (QRgb rgb : colours_)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) +
                   "\\blue" + QByteArray::number(qBlue(rgb)) + ";";
        return out + "}\n";
    }

  private:
    QStringList fonts_;
    QList<QRgb> colours_;
};

class RtfWriter : public DocumentVisitor
{
  public:
    RtfWriter(const LetterDocument& letter, Tables& tables, const QTextDocument& part)
        : letter_(letter), tables_(tables), defaultFont_(part.defaultFont())
    {
    }

    // The RTF of the part so far; text of a cell that is still open is not in it yet.
    QByteArray out;

    void paragraph(const QTextBlock& block) override
    {
        QByteArray text;
        // The break is dropped inside cells and for the very first paragraph, where it would put
        // an empty page before the text.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore && cellDepth_ == 0 &&
            block.position() > 0)
            text += "\\page\n";
        // \pard and \plain reset paragraph and character formats, so nothing carries over from the
        // paragraph before and only differences from the defaults need writing.
        text += "\\pard\\plain" + paragraphFormat(block.blockFormat());
        if (cellDepth_ > 0)
            text += "\\intbl";
        text += ' ';
        for (const TextRun& run : paragraphRuns(block))
            text += this->run(run);
        // The last paragraph of a cell ends with \cell and not \par, so the text waits for
        // endCell(). Paragraphs of a nested table land in the same list, that of the outer cell.
        if (cellDepth_ > 0) {
            cellParagraphs_.back().paragraphs.append(text);
            cellParagraphs_.back().lastEmpty = block.text().isEmpty();
            return;
        }
        out += text + "\\par\n";
        lastParagraphEmpty = block.text().isEmpty();
    }

    // Whether the last paragraph outside tables holds nothing (no text, field or picture).
    bool lastParagraphEmpty = false;

    void beginTable(const QTextTable& table) override
    {
        if (cellDepth_ > 0)
            return; // a table in a cell is written as its paragraphs
        table_ = &table;
        cellRights_.clear();
        const QTextTableFormat format = table.format();
        const double textWidth = letter_.pageSetup().textWidth() * 1440.0 / 25.4;
        const QList<QTextLength> widths = format.columnWidthConstraints();
        double right = 0;
        for (int c = 0; c < table.columns(); ++c) {
            double width = textWidth / table.columns();
            if (c < widths.size() && widths.at(c).type() == QTextLength::PercentageLength)
                width = textWidth * widths.at(c).rawValue() / 100.0;
            else if (c < widths.size() && widths.at(c).type() == QTextLength::FixedLength)
                width = twipsOfUnits(widths.at(c).rawValue());
            // The running sum is rounded, not each width, so errors do not add up: three equal
            // columns in 9070.87 twips end at 3024, 6047 and 9071, where three rounded widths
            // would reach 9072.
            right += width;
            cellRights_.append(qRound(right));
        }
        border_ = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
    }
    void beginCell(const QTextTable& table, const QTextTableCell& cell) override
    {
        // The depth is counted before the test and for nested cells too, so that each endCell()
        // finds its match. Only cells of the outermost table go on from here.
        if (++cellDepth_ > 1 || &table != table_)
            return;
        // A row's definition has to stand before the text of its first cell.
        if (cell.column() == 0)
            out += rowDefinition(cell.row());
        cellParagraphs_.append(CellText());
    }
    void endCell(const QTextTable& table, const QTextTableCell& cell) override
    {
        if (--cellDepth_ > 0 || &table != table_)
            return;
        const CellText cellText = cellParagraphs_.takeLast();
        // Two paragraphs a and b give "a \par b \cell"; a followed by an empty one gives "a \par",
        // then "\par\cell"; a single empty paragraph gets just \cell.
        const QList<QByteArray>& paragraphs = cellText.paragraphs;
        // As at the end of a text, an empty last paragraph of several keeps its \par.
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            out += paragraphs.at(i) + (i + 1 < paragraphs.size()     ? "\\par\n"
                                       : i > 0 && cellText.lastEmpty ? "\\par\\cell\n"
                                                                     : "\\cell\n");
        if (paragraphs.isEmpty())
            out += "\\pard\\plain\\intbl \\cell\n";
        // Spans count towards the end of the row: in a table of four columns, a cell at column 2
        // that spans two reaches 4 and closes it.
        if (cell.column() + cell.columnSpan() >= table.columns())
            out += "\\row\n";
    }
    void endTable(const QTextTable& table) override
    {
        // The end of a nested table must leave the outer one in place, since its remaining cells
        // are still compared with this pointer.
        if (&table == table_)
            table_ = nullptr;
    }

  private:
    // Writes one \cellx, the right edge, for each cell of the row. Borders and shading come before
    // it because they apply to the next \cellx. With three columns and a first cell spanning two,
    // c goes from 0 to 2 to 3 and the edges are entries 1 and 2 of cellRights_.
    QByteArray rowDefinition(int row) const
    {
        QByteArray out = "\\trowd\\trgaph70\\trleft0";
        for (int c = 0; c < table_->columns();) {
            const QTextTableCell cell = table_->cellAt(row, c);
            // Counts the columns from c to the end of the cell; the minimum of 1 makes sure that
            // the loop moves on.
            const int span = std::max(1, cell.columnSpan() - (c - cell.column()));
            if (border_)
                out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr"
                       "\\brdrs\\brdrw10";
            const QTextTableCellFormat format = cell.format().toTableCellFormat();
            if (format.background().style() != Qt::NoBrush)
                out += "\\clcbpat" + QByteArray::number(tables_.colour(format.background().color()));
            c += span;
            out += "\\cellx" + QByteArray::number(cellRights_.at(std::min(c, int(cellRights_.size())) - 1));
        }
        return out + "\n";
    }

    QByteArray paragraphFormat(const QTextBlockFormat& format) const
    {
        QByteArray out;
        const Qt::Alignment align = format.alignment();
        if (align & Qt::AlignRight)
            out += "\\qr";
        else if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignJustify)
            out += "\\qj";
        else
            out += "\\ql";
        // Zero is left out because \pard has already set these values to 0.
        auto length = [&out](const char* word, double units) {
            if (units != 0)
                out += QByteArray(word) + QByteArray::number(twipsOfUnits(units));
        };
        // One indent level counts as 40 units, the default indentWidth of QTextDocument.
        length("\\li", format.leftMargin() + format.indent() * 40.0);
        length("\\ri", format.rightMargin());
        length("\\fi", format.textIndent());
        length("\\sb", format.topMargin());
        length("\\sa", format.bottomMargin());
        // With \slmult1 the value counts in 240ths of a single line, so 150 percent becomes
        // \sl360. Other kinds of line height are not written.
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight && format.lineHeight() != 100)
            out += "\\sl" + number(format.lineHeight() * 2.4) + "\\slmult1";
        // The word for the kind of tab must precede its \tx; a left tab has none.
        for (const QTextOption::Tab& tab : format.tabPositions()) {
            if (tab.type == QTextOption::RightTab)
                out += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                out += "\\tqc";
            else if (tab.type == QTextOption::DelimiterTab)
                out += "\\tqdec";
            out += "\\tx" + QByteArray::number(twipsOfUnits(tab.position));
        }
        return out;
    }

    QByteArray characterFormat(const QTextCharFormat& format) const
    {
        // Whatever the run does not set itself comes from the part's default font, so the full
        // font is written for each run.
        const QFont font = format.font().resolve(defaultFont_);
        QByteArray out = "\\f" + QByteArray::number(tables_.font(font.family()));
        // pointSizeF() is -1 for a font sized in pixels, and 11 points stand in for it. \fs counts
        // half points, so 10.5 points are written as \fs21.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 11.0;
        out += "\\fs" + number(points * 2);
        if (font.bold())
            out += "\\b";
        if (font.italic())
            out += "\\i";
        if (font.underline())
            out += "\\ul";
        if (font.strikeOut())
            out += "\\strike";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        if (format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(tables_.colour(format.foreground().color()));
        // The background is written in two forms, for readers that know just one of them; both use
        // the same colour number.
        if (format.background().style() != Qt::NoBrush)
            out += "\\chcbpat" + QByteArray::number(tables_.colour(format.background().color())) +
                   "\\highlight" + QByteArray::number(tables_.colour(format.background().color()));
        return out;
    }

    // The braces around each run keep its character format from reaching the next one.
    QByteArray run(const TextRun& run) const
    {
        const QByteArray format = characterFormat(run.format);
        switch (run.kind) {
        case TextRun::Kind::Text:
            return "{" + format + " " + runtime::rtfEscape(run.text) + "}";
        case TextRun::Kind::Field: {
            const int id = fieldId(run.format);
            const FieldTable& fields = letter_.fields();
            // Other programs see a merge field with its name and current value. The id and flags
            // sit in a group marked \*, which readers that do not know the word skip.
            return "{\\field{\\*\\fldinst {" + format + " MERGEFIELD " +
                   runtime::rtfEscape(fieldName(fields, id)) + " }{\\*\\zvfeld " + QByteArray::number(id) +
                   " " + QByteArray::number(fieldFlags(run.format)) + "}}{\\fldrslt {" + format + " " +
                   runtime::rtfEscape(fields.value(id)) + "}}}";
        }
        case TextRun::Kind::Picture:
            return picture(run.format.toImageFormat());
        }
        return {};
    }

    // Writes the stored bytes as they are, in hex, without encoding the picture again. Without
    // bytes or a readable image the result is empty and the run disappears from the text.
    QByteArray picture(const QTextImageFormat& image) const
    {
        const QString name = image.name();
        const QByteArray bytes = letter_.pictureBytes(name);
        const QImage shown = letter_.picture(name);
        if (bytes.isEmpty() || shown.isNull())
            return {};
        // A width or height that is not set falls back to the image's own pixel count, taken as
        // units. \picw and \pich give the pixels, the goal words the size on the page in twips.
        const double width = image.width() > 0 ? image.width() : shown.width();
        const double height = image.height() > 0 ? image.height() : shown.height();
        QByteArray out = "{\\pict";
        out += letter_.pictureKind(name) == QLatin1String("jpeg") ? "\\jpegblip" : "\\pngblip";
        out += "\\picw" + QByteArray::number(shown.width()) + "\\pich" + QByteArray::number(shown.height());
        out += "\\picwgoal" + QByteArray::number(twipsOfUnits(width)) + "\\pichgoal" +
               QByteArray::number(twipsOfUnits(height));
        out += "{\\*\\zvbildmodus " + QByteArray::number(image.intProperty(kPictureSizeModeProperty)) + "}\n";
        const QByteArray hex = bytes.toHex();
        // Line ends within the hex digits are ignored by readers, so the data is split into lines
        // of 64 bytes; 300 bytes make 600 digits, four full lines and one of 88.
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out += hex.mid(i, 128) + '\n';
        return out + "}";
    }

    const LetterDocument& letter_;
    Tables& tables_;
    QFont defaultFont_;
    // The outermost table being written, null outside tables; cells and ends of other tables are
    // told apart by comparing with it.
    const QTextTable* table_ = nullptr;
    QList<int> cellRights_;
    bool border_ = true;
    int cellDepth_ = 0;
    struct CellText {
        QList<QByteArray> paragraphs;
        bool lastEmpty = false;
    };
    // Holds one entry while a cell of the outermost table is open, since deeper cells add none.
    QList<CellText> cellParagraphs_;
};

// Uses a fresh writer for each part, so no table or cell state passes between them; only the font
// and colour tables are shared.
QByteArray partText(const LetterDocument& letter, Tables& tables, const QTextDocument& part)
{
    RtfWriter writer(letter, tables, part);
    walkDocument(part, writer);
    // The last paragraph of an RTF text has no \par of its own, unless it is empty: a reader takes
    // nothing after the last \par for no paragraph.
    if (writer.out.endsWith("\\par\n") && !writer.lastParagraphEmpty)
        writer.out.chop(5);
    return writer.out;
}

// True for a part with a single empty paragraph, which then gets no group in the file. Two empty
// paragraphs count as content.
bool isBlank(const QTextDocument& part)
{
    return part.isEmpty() && !part.begin().next().isValid();
}

} // namespace

QByteArray writeRtf(const LetterDocument& letter)
{
    Tables tables(letter.body().defaultFont().family());
    // All parts must be written before fontTable() and colourTable() are called below, as writing
    // them is what fills the tables.
    const QByteArray body = partText(letter, tables, letter.body());
    const QByteArray header =
        isBlank(letter.header()) ? QByteArray() : partText(letter, tables, letter.header());
    const QByteArray footer =
        isBlank(letter.footer()) ? QByteArray() : partText(letter, tables, letter.footer());

    const PageSetup& page = letter.pageSetup();
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += tables.fontTable();
    out += tables.colourTable();
    out += "\\paperw" + QByteArray::number(twipsOfMillimetres(page.paperWidth)) + "\\paperh" +
           QByteArray::number(twipsOfMillimetres(page.paperHeight)) + "\\margl" +
           QByteArray::number(twipsOfMillimetres(page.marginLeft)) + "\\margr" +
           QByteArray::number(twipsOfMillimetres(page.marginRight)) + "\\margt" +
           QByteArray::number(twipsOfMillimetres(page.marginTop)) + "\\margb" +
           QByteArray::number(twipsOfMillimetres(page.marginBottom)) + "\\headery" +
           QByteArray::number(twipsOfMillimetres(page.headerDistance)) + "\\footery" +
           QByteArray::number(twipsOfMillimetres(page.footerDistance)) + "\n";
    out += "\\sectd\n";
    // Header and footer belong to the section opened by \sectd and have to stand before its body
    // text.
    if (!header.isEmpty())
        out += "{\\header " + header + "}\n";
    if (!footer.isEmpty())
        out += "{\\footer " + footer + "}\n";
    out += body + "\n}\n";
    return out;
}

} // namespace zv::briefe
