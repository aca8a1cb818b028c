#include "letters/document/letter_pages.h"

#include "letters/document/kept_field_sizes.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_text.h"
#include "letters/document/line_positions.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <deque>
#include <optional>

namespace zv::briefe
{
namespace
{

// The texts are laid out for pages on a device of 1200 dots per inch, so that what is printed at
// any resolution takes the room the layout gave it; the pages are in these dots. The document's own
// lengths (1/96 inch on a screen of 96 dots per inch) the layout scales to the device by itself.
constexpr double kDotsPerInch = 1200.0;
constexpr double kDotsPerMillimetre = kDotsPerInch / 25.4;

const QImage& layoutDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
        return image;
    }();
    return device;
}

// How many dots of the layout device one document unit takes (as the layout scales lengths).
double dotsPerUnit()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return kDotsPerInch / 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return kDotsPerInch / qRound(screen->logicalDotsPerInchY());
    return kDotsPerInch / 100.0;
}

// Which paragraphs of a text hold a field marked "line removable" that shows nothing (a firm without
// a VAT id behind "USt-IdNr."), in paragraph order.
std::vector<bool> emptyRemovableLines(const FieldTable& fields, const QTextDocument& text)
{
    std::vector<bool> lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        bool empty = false;
        for (auto it = block.begin(); !it.atEnd() && !empty; ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            empty = isField(format) && (fieldFlags(format) & feldflag::kLineRemovable) &&
                    fields.shownText(fieldId(format), fieldFlags(format)).isEmpty();
        }
        lines.push_back(empty);
    }
    return lines;
}

// Leaves those paragraphs of a copy out of the pages, their room too: the lines below move up.
void leaveOutLines(QTextDocument& copy, const std::vector<bool>& lines)
{
    std::size_t i = 0;
    for (QTextBlock block = copy.begin(); block.isValid() && i < lines.size(); block = block.next(), ++i) {
        if (!lines[i])
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(0);
        format.setLineHeight(0, QTextBlockFormat::FixedHeight);
        QTextCursor(block).setBlockFormat(format);
        block.setVisible(false);
    }
}

// A copy of a part of the letter laid out at the width, `pageHeight` above 0 breaking it into pages;
// its fields are sized through `fields`, made here.
std::unique_ptr<QTextDocument> laidOut(const LetterDocument& letter, const QTextDocument& part, double width,
                                       double pageHeight, KeptFieldSizes*& fields)
{
    auto copy = std::make_unique<LetterText>();
    copy->setDefaultFont(part.defaultFont());
    copy->setDefaultTextOption(part.defaultTextOption());
    copy->documentLayout()->setPaintDevice(const_cast<QImage*>(&layoutDevice()));
    letter.prepare(*copy);
    fields = new KeptFieldSizes(*copy);
    // The frame and page first: the text is then laid out once, as it is inserted.
    QTextFrameFormat root = part.rootFrame()->frameFormat();
    root.setMargin(0);
    root.setPadding(0);
    root.setBorder(0);
    copy->rootFrame()->setFrameFormat(root);
    copy->setDocumentMargin(0);
    copy->setPageSize(QSizeF(width, pageHeight > 0 ? pageHeight : 1e9));
    if (!part.isEmpty()) {
        // The paragraphs keep the glyphs their layout shaped, which the caret positions and the
        // pieces are taken from afterwards; the text is laid out when the edit ends.
        QTextCursor cursor(copy.get());
        cursor.beginEditBlock();
        cursor.insertFragment(QTextDocumentFragment(&part));
        for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        cursor.endEditBlock();
    }
    leaveOutLines(*copy, emptyRemovableLines(letter.fields(), *copy));
    copy->documentLayout()->documentSize(); // lays it out
    return copy;
}

// Whether a kept copy was made from the part as it is set up now.
bool sameOptions(const QTextOption& a, const QTextOption& b)
{
    return a.alignment() == b.alignment() && a.flags() == b.flags() && a.wrapMode() == b.wrapMode() &&
           a.textDirection() == b.textDirection() && a.useDesignMetrics() == b.useDesignMetrics() &&
           a.tabStopDistance() == b.tabStopDistance() && a.tabs() == b.tabs();
}

} // namespace

// The print fonts of the character formats of a laid-out copy of a letter's text, with their ascent
// and height on the layout device and the format's colours and raising, made once per format: a
// letter has few formats and many pieces, and a copy is laid out for letter after letter.
class PrintFonts
{
  public:
    explicit PrintFonts(const QFont& defaultFont) : defaultFont_(defaultFont) {}

    struct FormatFont {
        QTextCharFormat format;
        QFont font;
        double ascent = 0;
        double height = 0;
        QTextCharFormat::VerticalAlignment raising = QTextCharFormat::AlignNormal;
        std::optional<QColor> background;
        QColor color = Qt::black;
    };

    const FormatFont& of(const QTextCharFormat& format)
    {
        for (const FormatFont& known : fonts_)
            if (known.format == format)
                return known;
        const QFont font = printFont(format);
        const QFontMetricsF metrics(QFont(font, const_cast<QImage*>(&layoutDevice())));
        fonts_.push_back({format, font, metrics.ascent(), metrics.height(), format.verticalAlignment(),
                          std::nullopt, Qt::black});
        FormatFont& made = fonts_.back();
        if (format.background().style() != Qt::NoBrush)
            made.background = format.background().color();
        if (format.foreground().style() != Qt::NoBrush)
            made.color = format.foreground().color();
        return made;
    }

  private:
    QFont printFont(const QTextCharFormat& format) const
    {
        const QFont resolved = format.font().resolve(defaultFont_);
        // A plain font of the same looks: the page's painter takes it as it is on any device.
        QFont font(resolved.family());
        font.setPointSizeF(resolved.pointSizeF());
        if (resolved.pixelSize() > 0)
            font.setPixelSize(resolved.pixelSize());
        font.setWeight(resolved.weight());
        font.setItalic(resolved.italic());
        font.setUnderline(resolved.underline());
        font.setStrikeOut(resolved.strikeOut());
        if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
            font.setPointSizeF(font.pixelSize() * dotsPerUnit() * 72.0 / kDotsPerInch);
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript ||
            format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            font.setPointSizeF(font.pointSizeF() * 2.0 / 3.0);
        return font;
    }

    QFont defaultFont_;
    std::deque<FormatFont> fonts_;
};

namespace
{

struct PlacedItem {
    int page = 0;
    print::PageItem item;
};

class Collector
{
  public:
    Collector(const LetterDocument& letter, const LaidOutText& laidOut, double pageHeight)
        : letter_(letter), document_(laidOut.text), fields_(laidOut.fields), runs_(laidOut.runs),
          fonts_(laidOut.fonts), layout_(*laidOut.text.documentLayout()), pageHeight_(pageHeight)
    {
    }

    std::vector<PlacedItem> items;

    void collect()
    {
        collectTables(document_.rootFrame());
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            collectBlock(block);
    }

  private:
    // A line that the layout moved to a new page starts at the page's top, give or take rounding.
    int pageOf(double y) const
    {
        return pageHeight_ > 0 ? std::max(0, int(std::floor((y + 1) / pageHeight_))) : 0;
    }
    double onPage(double y, int page) const { return y - page * pageHeight_; }

    void add(int page, print::PageItem item) { items.push_back({page, std::move(item)}); }

    void addText(const QString& text, const QTextCharFormat& format, double x, double width, double baseline,
                 double lineTop, double lineHeight)
    {
        if (text.isEmpty())
            return;
        const PrintFonts::FormatFont& printed = fonts_.of(format);
        double top = baseline - printed.ascent;
        if (printed.raising == QTextCharFormat::AlignSuperScript)
            top -= printed.ascent / 2;
        else if (printed.raising == QTextCharFormat::AlignSubScript)
            top += printed.ascent / 3;
        const int page = pageOf(lineTop);
        if (printed.background)
            add(page, print::BoxItem{QRectF(x, onPage(lineTop, page), width, lineHeight), 0.0, Qt::black,
                                     *printed.background});
        // A piece never holds a line break: the page's painter draws it as the one line it is.
        add(page, print::TextItem{
                      QRectF(x, onPage(top, page), std::max(width, 1.0), printed.height), text, printed.font,
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, printed.color});
    }

    void collectBlock(const QTextBlock& block)
    {
        const QTextLayout* text = block.layout();
        if (!text || !block.isVisible())
            return;
        const QRectF blockRect = layout_.blockBoundingRect(block);
        const QPointF origin = blockRect.topLeft() - text->boundingRect().topLeft();
        const bool justified = block.blockFormat().alignment() & Qt::AlignJustify;
        const LaidOutParagraph paragraph(block, &fields_, &runs_);
        for (int l = 0; l < text->lineCount(); ++l) {
            const QTextLine line = text->lineAt(l);
            const double lineTop = origin.y() + line.y();
            const double baseline = lineTop + line.ascent();
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            LinePositions positions(paragraph, line);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int fragmentStart = fragment.position() - block.position();
                const int fragmentEnd = fragmentStart + fragment.length();
                const int from = std::max(lineStart, fragmentStart);
                const int to = std::min(lineEnd, fragmentEnd);
                if (from >= to)
                    continue;
                collectRuns(block, paragraph.text(), fragment.charFormat(), positions, from, to, origin.x(),
                            baseline, lineTop, justified);
            }
        }
    }

    // The pieces of a fragment (from..to of the paragraph's text, in one format) on one line: split at
    // tabs and object characters (and at spaces in a justified paragraph), each piece at the place the
    // layout gave it.
    void collectRuns(const QTextBlock& block, const QString& text, const QTextCharFormat& format,
                     LinePositions& line, int from, int to, double left, double baseline, double lineTop,
                     bool justified)
    {
        int pieceStart = from;
        auto flush = [&](int end) {
            if (end > pieceStart) {
                const double x0 = line.x(pieceStart);
                const double x1 = line.x(end);
                addText(text.mid(pieceStart, end - pieceStart), format, left + x0, x1 - x0, baseline, lineTop,
                        line.height());
            }
        };
        for (int at = from; at < to; ++at) {
            const QChar c = text.at(at);
            const bool object = c == QChar::ObjectReplacementCharacter;
            const bool breaks = object || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
                                c == QChar::Nbsp || (justified && c == QLatin1Char(' '));
            if (!breaks)
                continue;
            flush(at);
            pieceStart = at + 1;
            if (object)
                collectObject(block, line, at, format, left, baseline, lineTop);
        }
        flush(to);
    }

    void collectObject(const QTextBlock&, LinePositions& line, int at, const QTextCharFormat& format,
                       double left, double baseline, double lineTop)
    {
        const double x = left + line.x(at);
        if (isField(format)) {
            const QString shown = letter_.fields().shownText(fieldId(format), fieldFlags(format));
            const double width = line.x(at + 1) - line.x(at);
            addText(shown, format, x, width, baseline, lineTop, line.height());
            return;
        }
        if (!format.isImageFormat())
            return;
        const QTextImageFormat image = format.toImageFormat();
        const double width = line.x(at + 1) - line.x(at);
        const double height = image.height() > 0 ? image.height() * dotsPerUnit() : width;
        const int page = pageOf(lineTop);
        print::ImageItem item;
        item.rect = QRectF(x, onPage(baseline - height, page), width, height);
        item.source = image.name();
        item.keepAspectRatio = false;
        add(page, std::move(item));
    }

    void collectTables(QTextFrame* frame)
    {
        for (QTextFrame* child : frame->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                collectTable(*table);
            collectTables(child);
        }
    }

    // The borders of a table's cells: each cell framed from its content's corner less the padding to
    // the next column's start and to the bottom of its row.
    void collectTable(QTextTable& table)
    {
        const QTextTableFormat format = table.format();
        if (format.border() <= 0 || format.borderStyle() == QTextFrameFormat::BorderStyle_None)
            return;
        const QRectF tableRect = layout_.frameBoundingRect(&table);
        const double padding = format.cellPadding() * dotsPerUnit();
        const double border = format.border() * dotsPerUnit();
        std::vector<double> columnLeft(std::size_t(table.columns()) + 1, tableRect.right() - border);
        std::vector<double> rowTop(std::size_t(table.rows()) + 1, tableRect.bottom() - border);
        std::vector<double> rowBottom(std::size_t(table.rows()), 0.0);
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                const QRectF first = layout_.blockBoundingRect(cell.firstCursorPosition().block());
                if (cell.columnSpan() == 1)
                    columnLeft[std::size_t(c)] = std::min(columnLeft[std::size_t(c)], first.left() - padding);
                if (cell.rowSpan() == 1)
                    rowTop[std::size_t(r)] = std::min(rowTop[std::size_t(r)], first.top() - padding);
                const QRectF last = layout_.blockBoundingRect(cell.lastCursorPosition().block());
                rowBottom[std::size_t(r + cell.rowSpan() - 1)] =
                    std::max(rowBottom[std::size_t(r + cell.rowSpan() - 1)], last.bottom() + padding);
            }
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                const double left = columnLeft[std::size_t(c)];
                const double right = columnLeft[std::size_t(c + cell.columnSpan())];
                const double top = rowTop[std::size_t(r)];
                const double bottom = rowBottom[std::size_t(r + cell.rowSpan() - 1)];
                const int page = pageOf(top + 1);
                const int lastPage = pageOf(bottom - 1);
                const double pageTop = onPage(top, page);
                const double pageBottom = page == lastPage ? onPage(bottom, page) : pageHeight_;
                add(page,
                    print::BoxItem{QRectF(left, pageTop, right - left, pageBottom - pageTop), border,
                                   format.borderBrush().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                               : format.borderBrush().color(),
                                   QColor(0, 0, 0, 0)});
            }
    }

    const LetterDocument& letter_;
    QTextDocument& document_;
    const KeptFieldSizes& fields_;
    RunAdvances& runs_;
    PrintFonts& fonts_;
    QAbstractTextDocumentLayout& layout_;
    double pageHeight_;
};

void moveItem(print::PageItem& item, double dx, double dy)
{
    std::visit(
        [dx, dy](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, print::LineItem>)
                it.line.translate(dx, dy);
            else
                it.rect.translate(dx, dy);
        },
        item);
}

} // namespace

struct LaidOutTexts::Kept {
    const QTextDocument* part = nullptr;
    double width = 0;
    double pageHeight = 0;
    QFont font;
    QTextOption option;
    QTextFrameFormat frame;
    std::unique_ptr<QTextDocument> copy;
    KeptFieldSizes* fields = nullptr; // a child of the copy
    std::unique_ptr<RunAdvances> runs = std::make_unique<RunAdvances>();
    std::unique_ptr<PrintFonts> fonts = std::make_unique<PrintFonts>(font);
    std::vector<bool> leftOut{}; // the paragraphs left out of the copy, its fields empty
};

LaidOutTexts::LaidOutTexts() = default;
LaidOutTexts::~LaidOutTexts() = default;

void LaidOutTexts::clear()
{
    kept_.clear();
}

LaidOutText LaidOutTexts::laidOut(const LetterDocument& letter, const QTextDocument& part, double width,
                                  double pageHeight)
{
    for (Kept& kept : kept_) {
        if (kept.part != &part || kept.width != width || kept.pageHeight != pageHeight ||
            !(kept.font == part.defaultFont()) || !sameOptions(kept.option, part.defaultTextOption()) ||
            kept.frame != part.rootFrame()->frameFormat() ||
            emptyRemovableLines(letter.fields(), *kept.copy) != kept.leftOut)
            continue;
        // The whole text again, from its first paragraph: the fields ask for their sizes anew.
        kept.fields->forget();
        kept.copy->markContentsDirty(0, kept.copy->characterCount());
        kept.copy->documentLayout()->documentSize();
        return {*kept.copy, *kept.fields, *kept.runs, *kept.fonts};
    }
    std::erase_if(kept_, [&part](const Kept& kept) { return kept.part == &part; });
    KeptFieldSizes* fields = nullptr;
    std::unique_ptr<QTextDocument> copy = ::zv::briefe::laidOut(letter, part, width, pageHeight, fields);
    kept_.push_back({&part, width, pageHeight, part.defaultFont(), part.defaultTextOption(),
                     part.rootFrame()->frameFormat(), std::move(copy), fields});
    kept_.back().leftOut = emptyRemovableLines(letter.fields(), *kept_.back().copy);
    return {*kept_.back().copy, *kept_.back().fields, *kept_.back().runs, *kept_.back().fonts};
}

std::vector<print::Page> layoutLetterPages(const LetterDocument& letter)
{
    LaidOutTexts texts;
    return layoutLetterPages(letter, texts);
}

std::vector<print::Page> layoutLetterPages(const LetterDocument& letter, LaidOutTexts& texts)
{
    const PageSetup& setup = letter.pageSetup();
    const double width = setup.textWidth() * kDotsPerMillimetre;
    const double height = setup.textHeight() * kDotsPerMillimetre;
    const double left = setup.marginLeft * kDotsPerMillimetre;

    const LaidOutText body = texts.laidOut(letter, letter.body(), width, height);
    const int pageCount = std::max(1, body.text.pageCount());
    std::vector<print::Page> pages(static_cast<std::size_t>(pageCount));
    for (print::Page& page : pages) {
        page.width = setup.paperWidth * kDotsPerMillimetre;
        page.height = setup.paperHeight * kDotsPerMillimetre;
        page.unitsPerInch = kDotsPerInch;
    }

    Collector text(letter, body, height);
    text.collect();
    for (PlacedItem& placed : text.items) {
        if (placed.page >= pageCount)
            continue;
        moveItem(placed.item, left, setup.marginTop * kDotsPerMillimetre);
        pages[std::size_t(placed.page)].items.push_back(std::move(placed.item));
    }

    auto repeat = [&](const QTextDocument& part, bool atTop) {
        if (part.isEmpty())
            return;
        const LaidOutText laid = texts.laidOut(letter, part, width, 0);
        const double partHeight = laid.text.documentLayout()->documentSize().height();
        const double top = atTop
                               ? setup.headerDistance * kDotsPerMillimetre
                               : (setup.paperHeight - setup.footerDistance) * kDotsPerMillimetre - partHeight;
        Collector collector(letter, laid, 0);
        collector.collect();
        for (print::Page& page : pages)
            for (const PlacedItem& placed : collector.items) {
                print::PageItem item = placed.item;
                moveItem(item, left, top);
                page.items.push_back(std::move(item));
            }
    };
    repeat(letter.header(), true);
    repeat(letter.footer(), false);
    return pages;
}

} // namespace zv::briefe
