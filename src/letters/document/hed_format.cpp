/*
 * Stores a letter as JSON and reads it back. Writing walks the body, header and footer with a
 * visitor that builds nested arrays of paragraphs and tables; reading goes through the same arrays
 * with a text cursor and recurses into table cells. Formats are written mostly as differences from
 * the defaults, so the writing and reading functions for a format must agree on what a missing key
 * means. Page, field codes and pictures stand beside the texts, and the pictures have to be in the
 * letter before a text that shows them is filled.
 */
#include "letters/document/hed_format.h"

#include "letters/document/document_walk.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace zv::briefe
{
namespace
{

// Written by writeHed and demanded by readHed; a file with another name here is refused.
constexpr auto kFormatName = "ZV-Brief";
// Limits for what a file may ask for. insertTable creates all cells at once, so the size is
// checked before the call, and the nesting limit bounds the recursion of fill and table.
constexpr int kMaxTableRows = 10000;
constexpr int kMaxTableColumns = 100;
constexpr int kMaxNesting = 16;

// --- writing

QJsonObject charJson(const QTextCharFormat& format)
{
    QJsonObject out;
    if (format.hasProperty(QTextFormat::FontFamilies) && !format.fontFamilies().toStringList().isEmpty())
        out[QStringLiteral("font")] = format.fontFamilies().toStringList().first();
    if (format.hasProperty(QTextFormat::FontPointSize))
        out[QStringLiteral("size")] = format.fontPointSize();
    if (format.fontWeight() >= QFont::Bold)
        out[QStringLiteral("bold")] = true;
    if (format.fontItalic())
        out[QStringLiteral("italic")] = true;
    if (format.fontUnderline())
        out[QStringLiteral("underline")] = true;
    if (format.fontStrikeOut())
        out[QStringLiteral("strike")] = true;
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out[QStringLiteral("script")] = QStringLiteral("super");
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out[QStringLiteral("script")] = QStringLiteral("sub");
    // A brush without a style means that no colour was set; writing its colour anyway would turn
    // an inherited colour into a fixed one on reading.
    if (format.foreground().style() != Qt::NoBrush)
        out[QStringLiteral("color")] = format.foreground().color().name();
    if (format.background().style() != Qt::NoBrush)
        out[QStringLiteral("background")] = format.background().color().name();
    return out;
}

QJsonObject blockJson(const QTextBlockFormat& format)
{
    QJsonObject out;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        out[QStringLiteral("align")] = QStringLiteral("right");
    else if (align & Qt::AlignHCenter)
        out[QStringLiteral("align")] = QStringLiteral("center");
    else if (align & Qt::AlignJustify)
        out[QStringLiteral("align")] = QStringLiteral("justify");
    // Zero is left out because blockFormat reads a missing length as 0.
    auto length = [&](const char* name, double value) {
        if (value != 0)
            out[QLatin1String(name)] = value;
    };
    // Indent levels are folded into the margin at 40 units each: a margin of 10 with indent 2 is
    // written as 90. It is read back as a left margin of 90 with indent 0, so saving again gives
    // the same 90.
    length("left", format.leftMargin() + format.indent() * 40.0);
    length("right", format.rightMargin());
    length("first", format.textIndent());
    length("above", format.topMargin());
    length("below", format.bottomMargin());
    // Proportional height of 100 percent is the normal height and is left out. Other kinds of line
    // height are not written.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight && format.lineHeight() != 100)
        out[QStringLiteral("lineHeight")] = format.lineHeight();
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out[QStringLiteral("pageBreakBefore")] = true;
    QJsonArray tabs;
    // A tab without a type is a left tab, which is also what blockFormat takes for an unknown
    // type.
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        QJsonObject t;
        t[QStringLiteral("at")] = tab.position;
        if (tab.type == QTextOption::RightTab)
            t[QStringLiteral("type")] = QStringLiteral("right");
        else if (tab.type == QTextOption::CenterTab)
            t[QStringLiteral("type")] = QStringLiteral("center");
        else if (tab.type == QTextOption::DelimiterTab)
            t[QStringLiteral("type")] = QStringLiteral("decimal");
        tabs.append(t);
    }
    if (!tabs.isEmpty())
        out[QStringLiteral("tabs")] = tabs;
    return out;
}

// Collects the visitor calls of one text into a JSON array. Each open text has an array on stack_,
// with the part itself at the bottom and the innermost open cell on top. tables_ and cells_ grow
// and shrink together, one entry for each open table. Begin and end calls must therefore come in
// pairs, as walkDocument makes them.
class HedWriter : public DocumentVisitor
{
  public:
    // Meant for the end of the walk, when each cell has been closed and the bottom array holds the
    // whole text.
    QJsonArray result() { return stack_.front(); }

    void paragraph(const QTextBlock& block) override
    {
        QJsonObject p;
        const QJsonObject format = blockJson(block.blockFormat());
        if (!format.isEmpty())
            p[QStringLiteral("format")] = format;
        // The paragraph's own character format is kept apart from the runs, since a paragraph
        // without runs would otherwise lose its font and size.
        const QJsonObject chars = charJson(block.charFormat());
        if (!chars.isEmpty())
            p[QStringLiteral("mark")] = chars;
        QJsonArray runs;
        for (const TextRun& run : paragraphRuns(block)) {
            QJsonObject r;
            const QJsonObject chars = charJson(run.format);
            if (!chars.isEmpty())
                r[QStringLiteral("format")] = chars;
            switch (run.kind) {
            case TextRun::Kind::Text:
                r[QStringLiteral("text")] = run.text;
                break;
            case TextRun::Kind::Field:
                // The field is stored as its id and flags, not as the text it shows; the codes
                // behind the ids are in the file's field list.
                r[QStringLiteral("field")] = fieldId(run.format);
                r[QStringLiteral("flags")] = fieldFlags(run.format);
                break;
            case TextRun::Kind::Picture: {
                const QTextImageFormat image = run.format.toImageFormat();
                r[QStringLiteral("picture")] = image.name();
                r[QStringLiteral("width")] = image.width();
                r[QStringLiteral("height")] = image.height();
                r[QStringLiteral("sizeMode")] = image.intProperty(kPictureSizeModeProperty);
                break;
            }
            }
            runs.append(r);
        }
        p[QStringLiteral("runs")] = runs;
        stack_.back().append(p);
    }
    void beginTable(const QTextTable& table) override
    {
        QJsonObject t;
        t[QStringLiteral("rows")] = table.rows();
        t[QStringLiteral("columns")] = table.columns();
        const QTextTableFormat format = table.format();
        t[QStringLiteral("border")] = format.border();
        t[QStringLiteral("padding")] = format.cellPadding();
        QJsonArray widths;
        for (const QTextLength& width : format.columnWidthConstraints()) {
            QJsonObject w;
            w[QStringLiteral("kind")] = width.type() == QTextLength::PercentageLength
                                            ? QStringLiteral("percent")
                                        : width.type() == QTextLength::FixedLength ? QStringLiteral("fixed")
                                                                                   : QStringLiteral("auto");
            w[QStringLiteral("value")] = width.rawValue();
            widths.append(w);
        }
        if (!widths.isEmpty())
            t[QStringLiteral("widths")] = widths;
        // The table is set aside until endTable, because its cells are known only after they have
        // been visited.
        tables_.push_back(t);
        cells_.emplace_back();
    }
    // From here on paragraphs and inner tables go into the array of this cell, until endCell takes
    // it off the stack.
    void beginCell(const QTextTable&, const QTextTableCell&) override { stack_.emplace_back(); }
    void endCell(const QTextTable&, const QTextTableCell& cell) override
    {
        QJsonObject c;
        c[QStringLiteral("row")] = cell.row();
        c[QStringLiteral("column")] = cell.column();
        // Spans of 1 are left out; the reader takes 1 for a missing one. Places covered by a
        // merged cell have no entry at all, as the walk visits the cell once.
        if (cell.rowSpan() > 1)
            c[QStringLiteral("rowSpan")] = cell.rowSpan();
        if (cell.columnSpan() > 1)
            c[QStringLiteral("columnSpan")] = cell.columnSpan();
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (format.background().style() != Qt::NoBrush)
            c[QStringLiteral("background")] = format.background().color().name();
        // The content must be taken before the pop; afterwards the top of the stack is the text
        // around the table.
        c[QStringLiteral("content")] = stack_.back();
        stack_.pop_back();
        cells_.back().append(c);
    }
    void endTable(const QTextTable&) override
    {
        QJsonObject t = tables_.back();
        t[QStringLiteral("cells")] = cells_.back();
        tables_.pop_back();
        cells_.pop_back();
        QJsonObject item;
        item[QStringLiteral("table")] = t;
        // The cells are closed by now, so the top of the stack is the text that contains the
        // table, and the table takes its place among that text's paragraphs.
        stack_.back().append(item);
    }

  private:
    std::vector<QJsonArray> stack_{QJsonArray()};
    std::vector<QJsonObject> tables_;
    std::vector<QJsonArray> cells_;
};

QJsonArray partJson(const QTextDocument& document)
{
    HedWriter writer;
    walkDocument(document, writer);
    return writer.result();
}

// --- reading

QTextCharFormat charFormat(const QJsonObject& in)
{
    QTextCharFormat format;
    if (in.contains(QStringLiteral("font")))
        format.setFontFamilies(QStringList{in.value(QStringLiteral("font")).toString()});
    const double size = in.value(QStringLiteral("size")).toDouble();
    // A missing size reads as 0. Like a negative one or one above 1638, it is passed over and the
    // size stays unset.
    if (size > 0 && size <= 1638)
        format.setFontPointSize(size);
    if (in.value(QStringLiteral("bold")).toBool())
        format.setFontWeight(QFont::Bold);
    if (in.value(QStringLiteral("italic")).toBool())
        format.setFontItalic(true);
    if (in.value(QStringLiteral("underline")).toBool())
        format.setFontUnderline(true);
    if (in.value(QStringLiteral("strike")).toBool())
        format.setFontStrikeOut(true);
    const QString script = in.value(QStringLiteral("script")).toString();
    if (script == QLatin1String("super"))
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (script == QLatin1String("sub"))
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (in.contains(QStringLiteral("color")))
        format.setForeground(QColor(in.value(QStringLiteral("color")).toString()));
    if (in.contains(QStringLiteral("background")))
        format.setBackground(QColor(in.value(QStringLiteral("background")).toString()));
    return format;
}

QTextBlockFormat blockFormat(const QJsonObject& in)
{
    QTextBlockFormat format;
    const QString align = in.value(QStringLiteral("align")).toString();
    format.setAlignment(align == QLatin1String("right")     ? Qt::AlignRight
                        : align == QLatin1String("center")  ? Qt::AlignHCenter
                        : align == QLatin1String("justify") ? Qt::AlignJustify
                                                            : Qt::AlignLeft);
    format.setLeftMargin(in.value(QStringLiteral("left")).toDouble());
    format.setRightMargin(in.value(QStringLiteral("right")).toDouble());
    format.setTextIndent(in.value(QStringLiteral("first")).toDouble());
    format.setTopMargin(in.value(QStringLiteral("above")).toDouble());
    format.setBottomMargin(in.value(QStringLiteral("below")).toDouble());
    // Tested for presence, because a missing height would read as 0 percent instead of the normal
    // height.
    if (in.contains(QStringLiteral("lineHeight")))
        format.setLineHeight(in.value(QStringLiteral("lineHeight")).toDouble(),
                             QTextBlockFormat::ProportionalHeight);
    if (in.value(QStringLiteral("pageBreakBefore")).toBool())
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QList<QTextOption::Tab> tabs;
    for (const QJsonValue& value : in.value(QStringLiteral("tabs")).toArray()) {
        const QJsonObject t = value.toObject();
        const QString type = t.value(QStringLiteral("type")).toString();
        tabs.append(QTextOption::Tab(t.value(QStringLiteral("at")).toDouble(),
                                     type == QLatin1String("right")     ? QTextOption::RightTab
                                     : type == QLatin1String("center")  ? QTextOption::CenterTab
                                     : type == QLatin1String("decimal") ? QTextOption::DelimiterTab
                                                                        : QTextOption::LeftTab));
    }
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    return format;
}

// Rebuilds a text from its JSON items at a cursor. fill handles the paragraphs and passes tables
// to table, which calls fill again for each cell one level deeper. The letter is needed to look up
// pictures by name and must outlive the reader.
class HedReader
{
  public:
    explicit HedReader(LetterDocument& letter) : letter_(letter) {}

    // Fills a text from the items; false on a damaged item.
    bool fill(QTextCursor& cursor, const QJsonArray& items, int depth, bool firstInPlace)
    {
        // The part itself is level 0 and the cells of its tables are level 1. Level 16 is still
        // read; a cell at level 17 makes the whole text fail.
        if (depth > kMaxNesting)
            return false;
        bool first = firstInPlace;
        for (const QJsonValue& value : items) {
            if (!value.isObject())
                return false;
            const QJsonObject item = value.toObject();
            if (item.contains(QStringLiteral("table"))) {
                if (!table(cursor, item.value(QStringLiteral("table")).toObject(), depth))
                    return false;
                first = true; // the paragraph after a table is there already
                continue;
                continue;
            }
            const QTextBlockFormat format = blockFormat(item.value(QStringLiteral("format")).toObject());
            const QTextCharFormat mark = charFormat(item.value(QStringLiteral("mark")).toObject());
            // A document and a table cell in Qt have one paragraph from the start, so the first
            // item formats that one instead of adding another. For paragraph A, a table and
            // paragraph B, A takes the existing paragraph and B the one behind the table;
            // inserting blocks for them would leave empty paragraphs.
            if (first) {
                cursor.setBlockFormat(format);
                cursor.setBlockCharFormat(mark);
            } else {
                cursor.insertBlock(format, mark);
            }
            first = false;
            for (const QJsonValue& runValue : item.value(QStringLiteral("runs")).toArray()) {
                if (!runValue.isObject())
                    return false;
                run(cursor, runValue.toObject());
            }
        }
        return true;
    }

  private:
    void run(QTextCursor& cursor, const QJsonObject& run)
    {
        const QTextCharFormat format = charFormat(run.value(QStringLiteral("format")).toObject());
        if (run.contains(QStringLiteral("field"))) {
            // A field is a single object character in the text; its id and flags live in the
            // character format, where paragraphRuns finds them again when the letter is saved.
            cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                              fieldFormat(run.value(QStringLiteral("field")).toInt(),
                                          run.value(QStringLiteral("flags")).toInt(), format));
        } else if (run.contains(QStringLiteral("picture"))) {
            const QString name = run.value(QStringLiteral("picture")).toString();
            // A picture the letter does not hold is left out without failing the text. This is why
            // the pictures have to be restored before the texts are filled.
            if (letter_.picture(name).isNull())
                return;
            QTextImageFormat image;
            // The general format is merged first, so that the name and the size set below are not
            // overwritten by it.
            image.merge(format);
            image.setName(name);
            image.setWidth(run.value(QStringLiteral("width")).toDouble());
            image.setHeight(run.value(QStringLiteral("height")).toDouble());
            image.setProperty(kPictureSizeModeProperty, run.value(QStringLiteral("sizeMode")).toInt());
            cursor.insertImage(image);
        } else {
            QString text = run.value(QStringLiteral("text")).toString();
            // An object character in plain text would stand for an object with neither a field nor
            // a picture behind it, so it is taken out.
            text.remove(QChar::ObjectReplacementCharacter);
            // insertText begins a new paragraph at a paragraph separator. As a line separator it
            // stays a line break inside the paragraph that the item describes.
            text.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
            cursor.insertText(text, format);
        }
    }

    // Inserts a table at the cursor, fills its cells and leaves the cursor in the paragraph behind
    // it, where fill goes on. Returns false for a size out of range, a cell outside the table or
    // damaged cell content; what was inserted up to then stays in the document.
    bool table(QTextCursor& cursor, const QJsonObject& in, int depth)
    {
        const int rows = in.value(QStringLiteral("rows")).toInt();
        const int columns = in.value(QStringLiteral("columns")).toInt();
        // A missing count reads as 0 and is refused here as well.
        if (rows < 1 || columns < 1 || rows > kMaxTableRows || columns > kMaxTableColumns)
            return false;
        QTextTableFormat format;
        format.setBorder(in.value(QStringLiteral("border")).toDouble(1));
        format.setCellPadding(in.value(QStringLiteral("padding")).toDouble(2));
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        QList<QTextLength> widths;
        for (const QJsonValue& value : in.value(QStringLiteral("widths")).toArray()) {
            const QJsonObject w = value.toObject();
            const QString kind = w.value(QStringLiteral("kind")).toString();
            widths.append(QTextLength(kind == QLatin1String("percent") ? QTextLength::PercentageLength
                                      : kind == QLatin1String("fixed") ? QTextLength::FixedLength
                                                                       : QTextLength::VariableLength,
                                      w.value(QStringLiteral("value")).toDouble()));
        }
        // Widths are used only when there is exactly one for each column; otherwise Qt lays out
        // the columns by itself.
        if (widths.size() == columns)
            format.setColumnWidthConstraints(widths);
        QTextTable* table = cursor.insertTable(rows, columns, format);
        for (const QJsonValue& value : in.value(QStringLiteral("cells")).toArray()) {
            const QJsonObject c = value.toObject();
            const int row = c.value(QStringLiteral("row")).toInt(-1);
            const int column = c.value(QStringLiteral("column")).toInt(-1);
            // A missing row or column reads as -1 and fails here. The check also keeps the upper
            // bounds of the clamps below at 1 or more.
            if (row < 0 || column < 0 || row >= rows || column >= columns)
                return false;
            const int rowSpan = c.value(QStringLiteral("rowSpan")).toInt(1);
            const int columnSpan = c.value(QStringLiteral("columnSpan")).toInt(1);
            // Merged before the cell is fetched and filled, so that cellAt gives the merged cell.
            // A span is cut at the table's edge: in a table of 3 columns, a span of 5 from column
            // 2 becomes 1.
            if (rowSpan > 1 || columnSpan > 1)
                table->mergeCells(row, column, std::clamp(rowSpan, 1, rows - row),
                                  std::clamp(columnSpan, 1, columns - column));
            QTextTableCell cell = table->cellAt(row, column);
            if (c.contains(QStringLiteral("background"))) {
                // Starts from the cell's present format, which in Qt also carries its spans; a
                // fresh format with just the background would lose them.
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBackground(QColor(c.value(QStringLiteral("background")).toString()));
                cell.setFormat(cellFormat);
            }
            QTextCursor inCell = cell.firstCursorPosition();
            if (!fill(inCell, c.value(QStringLiteral("content")).toArray(), depth + 1, true))
                return false;
        }
        // From the end of the last cell the next block is the paragraph that Qt keeps behind each
        // table, inside the same outer text or cell.
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
        return true;
    }

    LetterDocument& letter_;
};

QJsonObject pageJson(const PageSetup& page)
{
    QJsonObject out;
    out[QStringLiteral("paperWidth")] = page.paperWidth;
    out[QStringLiteral("paperHeight")] = page.paperHeight;
    out[QStringLiteral("marginLeft")] = page.marginLeft;
    out[QStringLiteral("marginRight")] = page.marginRight;
    out[QStringLiteral("marginTop")] = page.marginTop;
    out[QStringLiteral("marginBottom")] = page.marginBottom;
    out[QStringLiteral("headerDistance")] = page.headerDistance;
    out[QStringLiteral("footerDistance")] = page.footerDistance;
    return out;
}

// A value missing in the file keeps the default of PageSetup. Whether the values make a usable
// page is decided by readHed.
PageSetup pageSetup(const QJsonObject& in)
{
    PageSetup page;
    auto read = [&](const char* name, double& value) {
        if (in.contains(QLatin1String(name)))
            value = in.value(QLatin1String(name)).toDouble();
    };
    read("paperWidth", page.paperWidth);
    read("paperHeight", page.paperHeight);
    read("marginLeft", page.marginLeft);
    read("marginRight", page.marginRight);
    read("marginTop", page.marginTop);
    read("marginBottom", page.marginBottom);
    read("headerDistance", page.headerDistance);
    read("footerDistance", page.footerDistance);
    return page;
}

} // namespace

// Builds the whole file in memory. The pictures go in as Base64 text, since JSON cannot hold raw
// bytes; this makes them about a third larger.
QByteArray writeHed(const LetterDocument& letter)
{
    QJsonObject root;
    root[QStringLiteral("format")] = QLatin1String(kFormatName);
    root[QStringLiteral("version")] = kHedVersion;
    root[QStringLiteral("page")] = pageJson(letter.pageSetup());
    QJsonArray fields;
    for (int id : letter.fields().definedIds()) {
        QJsonObject f;
        f[QStringLiteral("id")] = id;
        f[QStringLiteral("code")] = letter.fields().code(id);
        fields.append(f);
    }
    root[QStringLiteral("fields")] = fields;
    QJsonArray pictures;
    for (const QString& name : letter.pictureNames()) {
        QJsonObject p;
        p[QStringLiteral("name")] = name;
        p[QStringLiteral("kind")] = letter.pictureKind(name);
        p[QStringLiteral("data")] = QString::fromLatin1(letter.pictureBytes(name).toBase64());
        pictures.append(p);
    }
    root[QStringLiteral("pictures")] = pictures;
    root[QStringLiteral("body")] = partJson(letter.body());
    root[QStringLiteral("header")] = partJson(letter.header());
    root[QStringLiteral("footer")] = partJson(letter.footer());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Fills one part from items in the form that the writer produces. The number must be a value of
// LetterDocument::Part. Pictures named in the items must be in the letter already, otherwise they
// are left out.
bool fillLetterPart(LetterDocument& letter, int part, const QJsonArray& items)
{
    HedReader reader(letter);
    QTextCursor cursor(&letter.part(static_cast<LetterDocument::Part>(part)));
    // One edit: the text is laid out once at the end, not after every insertion.
    cursor.beginEditBlock();
    const bool filled = reader.fill(cursor, items, 0, true);
    // Reached after a failed fill too; an edit block left open would hold back the layout of the
    // document.
    cursor.endEditBlock();
    return filled;
}

// Reads a file into a letter. Format name, version and page are checked before the letter is
// touched. A later failure, in a picture or a text, returns false with the page and earlier
// content already set, so the letter should not be used after that.
bool readHed(const QByteArray& bytes, LetterDocument& letter)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return false;
    const QJsonObject root = json.object();
    const int version = root.value(QStringLiteral("version")).toInt();
    // A missing version reads as 0 and is refused; so is a version newer than this program writes.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName) || version < 1 ||
        version > kHedVersion)
        return false;
    const PageSetup page = pageSetup(root.value(QStringLiteral("page")).toObject());
    if (!page.isUsable())
        return false;
    letter.setPageSetup(page);
    for (const QJsonValue& value : root.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject f = value.toObject();
        // An id that the letter already defines keeps its present code, and the file's code for it
        // is passed over.
        if (!letter.fields().isDefined(f.value(QStringLiteral("id")).toInt()))
            letter.fields().define(f.value(QStringLiteral("id")).toInt(),
                                   f.value(QStringLiteral("code")).toString());
    }
    for (const QJsonValue& value : root.value(QStringLiteral("pictures")).toArray()) {
        const QJsonObject p = value.toObject();
        const QByteArray data = QByteArray::fromBase64(p.value(QStringLiteral("data")).toString().toLatin1());
        if (!letter.restorePicture(p.value(QStringLiteral("name")).toString(), data))
            return false;
    }
    HedReader reader(letter);
    for (auto [name, part] :
         {std::pair{"body", LetterDocument::Part::Body}, std::pair{"header", LetterDocument::Part::Header},
          std::pair{"footer", LetterDocument::Part::Footer}}) {
        QTextCursor cursor(&letter.part(part));
        // A part missing in the file gives an empty array: nothing is inserted, and this counts as
        // success.
        if (!reader.fill(cursor, root.value(QLatin1String(name)).toArray(), 0, true))
            return false;
    }
    return true;
}

} // namespace zv::briefe
