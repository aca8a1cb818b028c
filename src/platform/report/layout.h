#pragma once

#include "platform/report/report_types.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>

namespace zv::report
{

// All lengths of a layout are millimetres; font sizes are points.

struct FontSpec {
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// On which pages an object prints.
enum class PageCondition { Always, FirstPage, NotFirstPage, LastPage, NotLastPage };

// Whether an object prints: its page condition, when named a variable or field that must be
// non-empty (for a yes/no value: true), and when given an expression that must hold.
struct Condition {
    PageCondition page = PageCondition::Always;
    QString requiresValue;
    QString expression; // e.g. "Rabatt > 0"; empty: no condition
    bool operator==(const Condition&) const = default;
};

struct TableColumn {
    QString title; // text of the column header, may insert names
    double width = 30.0;
    QString content; // text of a row, e.g. "{Menge}"
    HAlign align = HAlign::Left;
    QString mask; // mask of the insertions in content that carry none
    bool operator==(const TableColumn&) const = default;
};

// One line of the table's header, footer or carry-over: one text per cell, a cell covering one
// column or, with its span, several side by side.
struct TableLine {
    QStringList cells;
    QVector<int> spans; // columns covered by each cell; missing or below 1: one
    bool bold = true;
    QString condition;        // an expression; the line prints only where it holds (empty: always)
    bool dropIfEmpty = false; // left out when every insertion of its cells gives the empty text
    // A grouping (the `groupBy` of the sums, e.g. "MwSt_Prozent"): the line prints once for each
    // value of it that the rows used, in ascending order, with "@Gruppe" the value and each sum
    // grouped by it the part of that value. Empty: the line prints once.
    QString forEach;
    bool operator==(const TableLine&) const = default;
    int span(qsizetype cell) const { return cell < spans.size() ? std::max(1, spans[cell]) : 1; }
};

// How a row is set off where an expression holds (e.g. "Menge < 0"): bold and a background.
struct RowStyle {
    QString condition;
    bool bold = false;
    QColor fillColor = QColor(0, 0, 0, 0);
    bool operator==(const RowStyle&) const = default;
};

// The table of rows of a list project.
struct TableSpec {
    QVector<TableColumn> columns;
    QVector<TableLine> headerLines; // above the column titles, wherever the header prints
    QVector<TableLine> footer;      // after the last row
    QVector<TableLine> carryBottom; // at the bottom of a page that the table goes on from ("Übertrag")
    QVector<TableLine> carryTop;    // under the header of a page that goes on with the table
    RowStyle rowStyle;
    QString rowCondition; // an expression; rows where it does not hold are left out (empty: every row)
    FontSpec headerFont{QStringLiteral("Liberation Sans"), 10.0, true};
    FontSpec rowFont;
    double headerHeight = 6.0;
    double rowHeight = 5.0; // least height of a row; rows with wrapped texts grow
    bool headerOnEveryPage = true;
    double nextPagesTop = 0.0; // where the table begins on the pages after the first; 0: as on the first
    bool wrapText = true;
    bool gridLines = false; // lines between the columns and rows
    double lineWidth = 0.2; // the line under the header and above the footer
    QColor headerBackground = QColor(230, 230, 230);
    bool operator==(const TableSpec&) const = default;
};

enum class ObjectType { Text, Line, Rectangle, Picture, Table };

struct LayoutObject {
    ObjectType type = ObjectType::Text;
    QString name;
    QRectF rect; // position and size on the page (list) or on the label/card (others)
    Condition condition;
    // Text
    QString text;
    QString mask;
    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = true;
    QColor textColor = Qt::black;
    // Frame of texts and rectangles, lines
    double frameWidth = 0.0; // 0: no frame
    double lineWidth = 0.3;
    QColor lineColor = Qt::black;
    QColor fillColor = QColor(0, 0, 0, 0);
    bool dropEmptyLines = false; // text: a line whose insertions all give the empty text leaves no gap
    // Text after the table: printed once below the end of the table (its footer included), `spaceAbove`
    // under what precedes it, at the object's x and width, as high as its text needs (at least its
    // height); on a new page when it does not fit above the table's bottom.
    bool followsTable = false;
    double spaceAbove = 2.0;
    // Picture: a file, or a variable whose contents is the path
    QString pictureFile;
    QString pictureVariable;
    bool keepAspectRatio = true;
    // Table (list projects)
    TableSpec table;
    bool operator==(const LayoutObject&) const = default;
};

struct PageSetup {
    double width = 210.0; // as printed: a landscape page is wider than high
    double height = 297.0;
    bool landscape() const { return width > height; }
    bool operator==(const PageSetup&) const = default;
};

// Labels and cards sit in a grid of rows and columns on the sheet.
struct SheetSetup {
    int rows = 1;
    int columns = 1;
    double itemWidth = 210.0;
    double itemHeight = 297.0;
    double left = 0.0; // from the sheet's left edge to the first column
    double top = 0.0;  // from the sheet's top edge to the first row
    double horizontalGap = 0.0;
    double verticalGap = 0.0;
    int itemsPerPage() const { return std::max(1, rows) * std::max(1, columns); }
    // Position of item `index` (0-based, row by row) on the sheet.
    QRectF itemRect(int index) const;
    bool operator==(const SheetSetup&) const = default;
};

// A sum over the printed rows of a list: of an expression (a field, "Menge * Preis"), over the rows
// where `condition` holds; or, as a counter, the number of those rows. Layouts insert it by its name.
// With `groupBy` (an expression, e.g. "MwSt_Prozent") the sum also keeps a part for each value of it;
// table lines with that `forEach` print the parts, one line a value.
struct SumSpec {
    QString name;
    QString value; // expression; unused by a counter
    QString condition;
    bool counter = false;
    QString groupBy;
    bool operator==(const SumSpec&) const = default;
};

struct Layout {
    static constexpr int CurrentVersion = 2;
    ProjectKind kind = ProjectKind::List;
    QString description;
    PageSetup page;
    SheetSetup sheet; // labels and cards
    QVector<LayoutObject> objects;
    QVector<SumSpec> sums; // lists
    bool operator==(const Layout&) const = default;

    // The table object of a list project, or nullptr.
    const LayoutObject* table() const;
};

// A new layout of a kind: an empty A4 page; labels get a sheet of 3 × 8 labels of 70 × 37 mm.
Layout newLayout(ProjectKind kind);

} // namespace zv::report
