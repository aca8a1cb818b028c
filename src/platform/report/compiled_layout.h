#pragma once

#include "platform/report/layout.h"
#include "platform/report/page_content.h"
#include "platform/report/text_template.h"

#include <QFont>
#include <QSet>
#include <optional>
#include <vector>

namespace zv::report
{

// Where an object is drawn: which page, and whether it is the first or last.
struct PagePosition {
    int page = 1;
    bool first = true;
    bool last = false;
};

// A layout made ready to print: texts parsed, fonts made, the names it uses collected.
class CompiledLayout
{
  public:
    CompiledLayout(Layout layout, const QString& layoutFolder);

    const Layout& layout() const { return layout_; }
    bool uses(const QString& name) const { return used_.contains(name); }
    const QSet<QString>& usedNames() const { return used_; }

    // What is wrong with the layout's expressions, one message each; empty when all are valid.
    const QStringList& errors() const { return errors_; }

    // Draws the objects other than the table and the texts after it, moved by `offset`, with the
    // values given.
    void drawObjects(const ValueLookup& values, const PagePosition& where, QPointF offset,
                     std::vector<PageItem>& out) const;

    // The texts that follow the table, in drawing order.
    std::size_t flowingCount() const { return flowing_.size(); }
    // Whether flowing text `index` prints with these values, and how high it is then.
    bool flowingPrints(std::size_t index, const ValueLookup& values) const;
    double flowingHeight(std::size_t index, const ValueLookup& values) const;
    double flowingSpaceAbove(std::size_t index) const { return flowing_[index].source->spaceAbove; }
    // Draws flowing text `index` with its top at `top`.
    void drawFlowing(std::size_t index, const ValueLookup& values, double top,
                     std::vector<PageItem>& out) const;

    // A sum over the printed rows.
    struct Sum {
        QString name;
        Expression value;
        Expression condition;
        bool counter = false;
        Expression groupBy; // empty: not grouped
    };
    const std::vector<Sum>& sums() const { return sums_; }

    struct Column {
        TextTemplate title;
        TextTemplate content;
        QString mask;
        int flags = 0;
        double left = 0; // from the table's left edge
        double width = 0;
    };
    // A header, footer or carry-over line of the table.
    struct Line {
        std::vector<TextTemplate> cells;
        std::vector<int> spans;
        bool bold = true;
        Expression condition;
        bool dropIfEmpty = false;
        QString forEach; // the grouping whose values the line repeats for; empty: printed once
    };
    struct Table {
        QRectF rect;
        std::vector<Column> columns;
        std::vector<Line> headerLines;
        std::vector<Line> footer;
        std::vector<Line> carryBottom;
        std::vector<Line> carryTop;
        Expression rowStyleCondition;
        Expression rowCondition;
        QFont headerFont;
        QFont rowFont;
        QFont footerFont;
        TableSpec spec;
    };
    const Table* table() const { return table_ ? &*table_ : nullptr; }

  private:
    struct Object {
        const LayoutObject* source;
        TextTemplate text;
        QFont font;
        int flags = 0;
        QString pictureFile; // made absolute
        Expression condition;
    };
    bool printsOn(const Object& ob, const ValueLookup& values, const PagePosition& where) const;
    bool conditionHolds(const Object& ob, const ValueLookup& values) const;
    void drawObject(const Object& ob, const ValueLookup& values, const QRectF& rect,
                    std::vector<PageItem>& out) const;
    Object compileObject(const LayoutObject& o, const QString& layoutFolder);
    std::vector<Line> compileLines(const QVector<TableLine>& lines);
    void noteErrors(const QString& owner, const QStringList& errors);
    void noteError(const QString& owner, const Expression& e);
    void noteUngroupedLines();

    Layout layout_;
    std::vector<Object> objects_;
    std::vector<Object> flowing_;
    std::vector<Sum> sums_;
    QStringList errors_;
    std::optional<Table> table_;
    QSet<QString> used_;
};

// The height in millimetres that a text needs in a box of `width` millimetres.
double textHeight(const QFont& font, const QString& text, double width, bool wrap);
// The height of one line of a font in millimetres.
double lineHeight(const QFont& font);

// Alignment flags of a layout's alignments.
int alignmentFlags(HAlign h, VAlign v, bool wrap);

} // namespace zv::report
