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

    // Draws the objects other than the table, moved by `offset`, with the values given.
    void drawObjects(const ValueLookup& values, const PagePosition& where, QPointF offset,
                     std::vector<PageItem>& out) const;

    struct Column {
        TextTemplate title;
        TextTemplate content;
        QString mask;
        int flags = 0;
        double left = 0; // from the table's left edge
        double width = 0;
    };
    struct Table {
        QRectF rect;
        std::vector<Column> columns;
        std::vector<std::vector<TextTemplate>> footer;
        std::vector<bool> footerBold;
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
    };
    bool printsOn(const Condition& condition, const ValueLookup& values, const PagePosition& where) const;

    Layout layout_;
    std::vector<Object> objects_;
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
