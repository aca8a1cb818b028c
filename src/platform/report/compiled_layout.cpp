#include "platform/report/compiled_layout.h"

#include "platform/report/font_map.h"
#include "platform/report/value_format.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>

namespace zv::report
{
namespace
{

// Texts are measured on a device of 1200 dpi so that breaks come out alike on every output.
const QPaintDevice& measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return device;
}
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

CompiledLayout::CompiledLayout(Layout layout, const QString& layoutFolder) : layout_(std::move(layout))
{
    const QDir folder(layoutFolder);
    for (const LayoutObject& o : layout_.objects) {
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
                left += c.width;
                t.columns.push_back(std::move(col));
            }
            for (const FooterLine& f : o.table.footer) {
                std::vector<TextTemplate> cells;
                for (const QString& cell : f.cells) {
                    cells.emplace_back(cell);
                    cells.back().collectNames(used_);
                }
                t.footer.push_back(std::move(cells));
                t.footerBold.push_back(f.bold);
            }
            table_ = std::move(t);
            continue;
        }
        Object ob{
            &o, TextTemplate(o.text), makeFont(o.font), alignmentFlags(o.align, o.valign, o.wordWrap), {}};
        ob.text.collectNames(used_);
        if (!o.pictureVariable.isEmpty())
            used_.insert(o.pictureVariable);
        if (!o.pictureFile.isEmpty())
            ob.pictureFile =
                QDir::isAbsolutePath(o.pictureFile) ? o.pictureFile : folder.filePath(o.pictureFile);
        objects_.push_back(std::move(ob));
    }
}

bool CompiledLayout::printsOn(const Condition& c, const ValueLookup& values, const PagePosition& where) const
{
    switch (c.page) {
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
    if (c.requiresValue.isEmpty())
        return true;
    const Value* v = values.find(c.requiresValue);
    if (!v)
        return false;
    if (v->type == ValueType::Boolean)
        return isTrueText(v->text);
    return !v->text.trimmed().isEmpty();
}

void CompiledLayout::drawObjects(const ValueLookup& values, const PagePosition& where, QPointF offset,
                                 std::vector<PageItem>& out) const
{
    for (const Object& ob : objects_) {
        const LayoutObject& o = *ob.source;
        if (!printsOn(o.condition, values, where))
            continue;
        const QRectF rect = o.rect.translated(offset);
        switch (o.type) {
        case ObjectType::Text: {
            if (o.fillColor.alpha() > 0 || o.frameWidth > 0)
                out.emplace_back(BoxItem{rect, o.frameWidth, o.lineColor, o.fillColor});
            const QString text = ob.text.evaluate(values, o.mask);
            if (!text.isEmpty()) {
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
}

} // namespace zv::report
