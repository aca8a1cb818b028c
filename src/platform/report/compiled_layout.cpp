/*
 * Turns a layout into a form ready for printing and draws its objects as page items. The
 * constructor parses the templates and expressions once, gathers the names they use in used_ and
 * their messages in errors_, and sorts the objects into one table, objects that flow after it and
 * objects at fixed places. The drawing methods are const: they evaluate the prepared parts against
 * the values passed in and append to the caller's list. The table is only prepared here, not
 * drawn. Lengths are in millimetres.
 */
#include "platform/report/compiled_layout.h"

#include "platform/report/font_map.h"
#include "platform/report/value_format.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace zv::report
{
namespace
{

// Texts are measured on a device of 1200 dpi so that breaks come out alike on every output.
const QPaintDevice& measuringDevice()
{
    // Built once and kept. QImage takes dots per metre: 1200 / 0.0254 rounds to 47244. One pixel
    // is enough, as only the resolution matters for the metrics.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return device;
}
// Turns dots back into millimetres: 600 dots are 12.7 mm.
constexpr double MmPerDot = 25.4 / 1200.0;

} // namespace

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font, &measuringDevice()).height() * MmPerDot;
}

double textHeight(const QFont& font, const QString& text, double width, bool wrap)
{
    const QFontMetricsF fm(font, &measuringDevice());
    if (text.isEmpty())
        return fm.height() * MmPerDot;
    const double widthDots = width / MmPerDot;
    // The tests below run from cheap to costly: a text whose length times the widest character
    // fits the width is one line without being measured. With wrap off, a text without a line
    // break is one line however wide.
    const bool multiLine = text.contains(QChar('\n'));
    // One line: no line break and, when wrapping, no place to break (a single word) or room enough.
    if (!multiLine && (!wrap || !text.contains(QChar(' ')) || fm.maxWidth() * text.size() <= widthDots ||
                       fm.horizontalAdvance(text) <= widthDots))
        return fm.height() * MmPerDot;
    const int flags = wrap ? int(Qt::TextWordWrap) : 0;
    return fm.boundingRect(QRectF(0, 0, widthDots, 1e7), flags, text).height() * MmPerDot;
}

int alignmentFlags(HAlign h, VAlign v, bool wrap)
{
    int flags = h == HAlign::Left ? Qt::AlignLeft : h == HAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
    flags |= v == VAlign::Top ? Qt::AlignTop : v == VAlign::Middle ? Qt::AlignVCenter : Qt::AlignBottom;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void CompiledLayout::noteErrors(const QString& owner, const QStringList& errors)
{
    for (const QString& e : errors)
        errors_ << owner + QStringLiteral(": ") + e;
}

void CompiledLayout::noteError(const QString& owner, const Expression& e)
{
    if (!e.error().isEmpty())
        errors_ << owner + QStringLiteral(": ") + e.error();
}

std::vector<CompiledLayout::Line> CompiledLayout::compileLines(const QVector<TableLine>& lines)
{
    std::vector<Line> out;
    for (const TableLine& l : lines) {
        Line line;
        for (qsizetype k = 0; k < l.cells.size(); ++k) {
            line.cells.emplace_back(l.cells[k]);
            line.cells.back().collectNames(used_);
            noteErrors(QStringLiteral("Tabelle"), line.cells.back().errors());
            line.spans.push_back(l.span(k));
        }
        line.bold = l.bold;
        line.condition = Expression(l.condition);
        line.condition.collectNames(used_);
        noteError(QStringLiteral("Tabelle"), line.condition);
        line.dropIfEmpty = l.dropIfEmpty;
        // Trimmed like the groupBy of a sum, because noteUngroupedLines() compares the two texts.
        line.forEach = l.forEach.trimmed();
        out.push_back(std::move(line));
    }
    return out;
}

// Needs table_ and sums_ complete. A repeated line without a sum grouped by the same text is only
// reported; it stays in the table.
void CompiledLayout::noteUngroupedLines()
{
    if (!table_)
        return;
    for (const auto* lines :
         {&table_->headerLines, &table_->footer, &table_->carryBottom, &table_->carryTop}) {
        for (const Line& line : *lines) {
            const bool grouped = std::any_of(sums_.begin(), sums_.end(), [&](const Sum& s) {
                return !s.groupBy.isEmpty() && s.groupBy.source() == line.forEach;
            });
            if (!line.forEach.isEmpty() && !grouped)
                errors_ << QStringLiteral("Tabelle: keine Summe ist nach %1 gruppiert").arg(line.forEach);
        }
    }
}

CompiledLayout::Object CompiledLayout::compileObject(const LayoutObject& o, const QString& layoutFolder)
{
    // Keeps the address of o, so o must be an element of layout_.objects, and that list must not
    // change while the object is in use.
    Object ob{&o,
              TextTemplate(o.text),
              makeFont(o.font),
              alignmentFlags(o.align, o.valign, o.wordWrap),
              {},
              Expression(o.condition.expression)};
    ob.text.collectNames(used_);
    ob.condition.collectNames(used_);
    noteErrors(o.name, ob.text.errors());
    noteError(o.name, ob.condition);
    if (!o.pictureVariable.isEmpty())
        used_.insert(o.pictureVariable);
    // A relative path counts from the layout's folder: logo.png with the folder /forms becomes
    // /forms/logo.png.
    if (!o.pictureFile.isEmpty())
        ob.pictureFile =
            QDir::isAbsolutePath(o.pictureFile) ? o.pictureFile : QDir(layoutFolder).filePath(o.pictureFile);
    return ob;
}

CompiledLayout::CompiledLayout(Layout layout, const QString& layoutFolder) : layout_(std::move(layout))
{
    // Runs over the member, not the moved-from parameter, as compileObject() keeps addresses of
    // its elements.
    for (const LayoutObject& o : layout_.objects) {
        // Noted before the type is looked at, so it covers tables too, even one skipped below.
        if (!o.condition.requiresValue.isEmpty())
            used_.insert(o.condition.requiresValue);
        if (o.type == ObjectType::Table) {
            if (table_)
                continue; // one table per list; further tables are not printed
            Table t;
            t.rect = o.rect;
            t.spec = o.table;
            t.headerFont = makeFont(o.table.headerFont);
            t.rowFont = makeFont(o.table.rowFont);
            t.footerFont = t.rowFont;
            t.footerFont.setBold(true);
            // Left edges add up from the widths: columns of 30, 50 and 20 mm start at 0, 30 and
            // 80.
            double left = 0;
            for (const TableColumn& c : o.table.columns) {
                Column col{TextTemplate(c.title),
                           TextTemplate(c.content),
                           c.mask,
                           alignmentFlags(c.align, VAlign::Top, o.table.wrapText),
                           left,
                           c.width};
                col.title.collectNames(used_);
                col.content.collectNames(used_);
                noteErrors(o.name, col.title.errors());
                noteErrors(o.name, col.content.errors());
                left += c.width;
                t.columns.push_back(std::move(col));
            }
            t.headerLines = compileLines(o.table.headerLines);
            t.footer = compileLines(o.table.footer);
            t.carryBottom = compileLines(o.table.carryBottom);
            t.carryTop = compileLines(o.table.carryTop);
            t.rowCondition = Expression(o.table.rowCondition);
            t.rowCondition.collectNames(used_);
            noteError(o.name, t.rowCondition);
            t.rowStyleCondition = Expression(o.table.rowStyle.condition);
            t.rowStyleCondition.collectNames(used_);
            noteError(o.name, t.rowStyleCondition);
            table_ = std::move(t);
            continue;
        }
        (o.followsTable ? flowing_ : objects_).push_back(compileObject(o, layoutFolder));
    }
    if (layout_.kind == ProjectKind::List) {
        for (const SumSpec& s : layout_.sums) {
            Sum sum{s.name, Expression(s.counter ? QString() : s.value), Expression(s.condition), s.counter,
                    Expression(s.groupBy.trimmed())};
            sum.value.collectNames(used_);
            sum.condition.collectNames(used_);
            sum.groupBy.collectNames(used_);
            noteError(s.name, sum.value);
            noteError(s.name, sum.condition);
            noteError(s.name, sum.groupBy);
            sums_.push_back(std::move(sum));
        }
        // After the loop: with sums_ still incomplete, lines whose group does exist would be
        // reported.
        noteUngroupedLines();
    }
}

bool CompiledLayout::conditionHolds(const Object& ob, const ValueLookup& values) const
{
    const Condition& c = ob.source->condition;
    // A required value must exist and say something: a Boolean must be true, another type must not
    // be blank. A number with the text 0 therefore passes, a text of spaces does not. The
    // expression must hold as well.
    if (!c.requiresValue.isEmpty()) {
        const Value* v = values.find(c.requiresValue);
        if (!v)
            return false;
        if (v->type == ValueType::Boolean ? !isTrueText(v->text) : v->text.trimmed().isEmpty())
            return false;
    }
    return ob.condition.holds(values);
}

bool CompiledLayout::printsOn(const Object& ob, const ValueLookup& values, const PagePosition& where) const
{
    // The caller must know whether this is the last page before it draws. On a single page both
    // first and last are true, so NotFirstPage and NotLastPage objects do not print.
    switch (ob.source->condition.page) {
    case PageCondition::Always:
        break;
    case PageCondition::FirstPage:
        if (!where.first)
            return false;
        break;
    case PageCondition::NotFirstPage:
        if (where.first)
            return false;
        break;
    case PageCondition::LastPage:
        if (!where.last)
            return false;
        break;
    case PageCondition::NotLastPage:
        if (where.last)
            return false;
        break;
    }
    return conditionHolds(ob, values);
}

void CompiledLayout::drawObject(const Object& ob, const ValueLookup& values, const QRectF& rect,
                                std::vector<PageItem>& out) const
{
    const LayoutObject& o = *ob.source;
    switch (o.type) {
    case ObjectType::Text: {
        // Added before the text, since a filled box painted after it would cover it.
        if (o.fillColor.alpha() > 0 || o.frameWidth > 0)
            out.emplace_back(BoxItem{rect, o.frameWidth, o.lineColor, o.fillColor});
        const QString text = ob.text.evaluate(values, o.mask, o.dropEmptyLines);
        if (!text.isEmpty()) {
            // Space inside a frame; flowingHeight() must reckon with the same amount, or the text
            // would not fit its box. A framed rectangle of 40 by 10 mm leaves 38.4 by 8.4 mm.
            const double pad = o.frameWidth > 0 ? 0.8 : 0.0;
            out.emplace_back(
                TextItem{rect.adjusted(pad, pad, -pad, -pad), text, ob.font, ob.flags, o.textColor});
        }
        break;
    }
    case ObjectType::Line:
        out.emplace_back(LineItem{QLineF(rect.topLeft(), rect.bottomRight()), o.lineWidth, o.lineColor});
        break;
    case ObjectType::Rectangle:
        out.emplace_back(BoxItem{rect, o.frameWidth, o.lineColor, o.fillColor});
        break;
    case ObjectType::Picture: {
        QString source = ob.pictureFile;
        // The variable wins over the file: with no value for it nothing is drawn, even when a file
        // is given.
        if (!o.pictureVariable.isEmpty()) {
            const Value* v = values.find(o.pictureVariable);
            source = v ? v->text.trimmed() : QString();
        }
        if (!source.isEmpty())
            out.emplace_back(ImageItem{rect, source, o.keepAspectRatio});
        break;
    }
    case ObjectType::Table:
        break;
    }
}

void CompiledLayout::drawObjects(const ValueLookup& values, const PagePosition& where, QPointF offset,
                                 std::vector<PageItem>& out) const
{
    for (const Object& ob : objects_)
        if (printsOn(ob, values, where))
            drawObject(ob, values, ob.source->rect.translated(offset), out);
}

bool CompiledLayout::flowingPrints(std::size_t index, const ValueLookup& values) const
{
    // The page condition is not looked at for flowing objects. The index must be below their
    // number, as it is not checked.
    return conditionHolds(flowing_[index], values);
}

double CompiledLayout::flowingHeight(std::size_t index, const ValueLookup& values) const
{
    const Object& ob = flowing_[index];
    const LayoutObject& o = *ob.source;
    const double pad = o.frameWidth > 0 ? 0.8 : 0.0;
    const QString text = ob.text.evaluate(values, o.mask, o.dropEmptyLines);
    // Grows with the text but does not go below the layout's height: with a frame, a rectangle 10
    // mm high whose text takes 14 mm becomes 15.6 mm.
    return std::max(o.rect.height(),
                    textHeight(ob.font, text, o.rect.width() - 2 * pad, o.wordWrap) + 2 * pad);
}

// Left and width come from the layout, top from the caller. The height is worked out anew, so the
// same values must be passed as to flowingHeight() for the space to agree.
void CompiledLayout::drawFlowing(std::size_t index, const ValueLookup& values, double top,
                                 std::vector<PageItem>& out) const
{
    const Object& ob = flowing_[index];
    const QRectF rect(ob.source->rect.left(), top, ob.source->rect.width(), flowingHeight(index, values));
    drawObject(ob, values, rect, out);
}

} // namespace zv::report
