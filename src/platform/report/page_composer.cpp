#include "platform/report/page_composer.h"
#include "platform/runtime/uhr.h"

#include <QDate>

namespace zv::report
{
namespace
{
constexpr double CellPadX = 1.0;
constexpr double CellPadY = 0.4;
// How much the carry-over at a page's bottom may grow from one row to the next (its sums get wider).
constexpr double CarryGrowth = 10.0;
const QString PageName = QStringLiteral("@Seite");
const QString DateName = QStringLiteral("@Datum");
const QString PagesName = QStringLiteral("@Seiten");

// The names the engine defines itself on each page.
void setPageNames(ValueSet& values, int page)
{
    values.setBuiltIn(PageName, QString::number(page));
    values.setBuiltIn(DateName, runtime::heute().toString(QStringLiteral("dd.MM.yyyy")));
    values.setBuiltIn(PagesName, pageCountMarker());
}
} // namespace

QString pageCountMarker()
{
    return QStringLiteral("\x01@Seiten\x01");
}

int PageComposer::hand(Page&& page)
{
    ++pagesDone_;
    return receiver_(std::move(page), pagesDone_) ? result::Ok : result::OutputFailed;
}

Page PageComposer::emptyPage() const
{
    Page page;
    page.width = layout_.layout().page.width;
    page.height = layout_.layout().page.height;
    return page;
}

// ---- lists ----

int ListComposer::currentPage() const
{
    return pagesDone_ + ((open_ && !full_) ? 1 : (open_ ? 2 : 1));
}

void ListComposer::publishSums(ValueSet& values) const
{
    const auto& sums = layout_.sums();
    for (std::size_t i = 0; i < sums.size(); ++i)
        values.setBuiltIn(sums[i].name, sums_[i].toText(), ValueType::Number);
}

void ListComposer::addToSums(ValueSet& values)
{
    const auto& sums = layout_.sums();
    // Sums under the same condition (the net and the gross of a part) ask it once a row.
    std::vector<std::pair<const QString*, bool>> asked;
    const auto holds = [&](const Expression& condition) {
        for (const auto& [source, result] : asked) {
            if (*source == condition.source())
                return result;
        }
        const bool result = condition.holds(values);
        asked.emplace_back(&condition.source(), result);
        return result;
    };
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (!holds(sums[i].condition))
            continue;
        try {
            std::optional<format::Decimal> amount;
            if (sums[i].counter) {
                amount = format::Decimal(1);
            } else if (const auto v = sums[i].value.evaluate(values)) {
                amount = v->toNumber();
            }
            if (amount) {
                sums_[i] += *amount;
                sumGroups_.add(sums[i], i, values, *amount);
            }
        } catch (const std::exception&) {
            // a sum beyond the range of the exact decimals keeps its last value
        }
    }
    publishSums(values);
}

void ListComposer::beginPage(ValueSet& values, bool withTable)
{
    setPageNames(values, pagesDone_ + 1);
    if (!sumsPublished_) {
        sums_.assign(layout_.sums().size(), format::Decimal());
        sumGroups_.reset(layout_.sums().size());
        publishSums(values);
        sumsPublished_ = true;
    }
    pageValues_ = ValueSnapshot(values);
    lastRow_.setBuiltIn(PageName, QString::number(pagesDone_ + 1));
    open_ = true;
    full_ = false;
    rowsOnPage_ = 0;
    tableItems_.clear();
    const auto* table = layout_.table();
    cursor_ = !table                                             ? 0
              : (pagesDone_ > 0 && table->spec.nextPagesTop > 0) ? table->spec.nextPagesTop
                                                                 : table->rect.top();
    if (!table || !withTable)
        return;
    if (pagesDone_ == 0 || table->spec.headerOnEveryPage)
        drawHeader(values);
    if (pagesDone_ > 0)
        drawLines(layLines(table->carryTop, lastRow_, table->footerFont), false);
    carryHeight_ = heightOf(layLines(table->carryBottom, lastRow_, table->footerFont));
}

int ListComposer::finishPage(bool last)
{
    Page page = emptyPage();
    const PagePosition where{pagesDone_ + 1, pagesDone_ == 0, last};
    layout_.drawObjects(pageValues_, where, QPointF(0, 0), page.items);
    page.items.insert(page.items.end(), std::make_move_iterator(tableItems_.begin()),
                      std::make_move_iterator(tableItems_.end()));
    tableItems_.clear();
    open_ = false;
    return hand(std::move(page));
}

int ListComposer::print(ValueSet& values)
{
    if (open_) {
        if (const int r = finishPage(false); r != result::Ok)
            return r;
    }
    beginPage(values, true);
    return result::Ok;
}

void ListComposer::drawCells(const std::vector<Cell>& cells, const QFont& font, bool header, double height,
                             const QColor& fill)
{
    const auto* table = layout_.table();
    const double left = table->rect.left();
    const double right =
        left + (table->columns.empty() ? 0 : table->columns.back().left + table->columns.back().width);
    const QColor background = header ? table->spec.headerBackground : fill;
    if (background.alpha() > 0)
        tableItems_.emplace_back(
            BoxItem{QRectF(left, cursor_, right - left, height), 0.0, Qt::black, background});
    for (const Cell& c : cells) {
        if (c.text.isEmpty())
            continue;
        const QRectF rect(left + c.left + CellPadX, cursor_ + CellPadY, c.width - 2 * CellPadX,
                          height - 2 * CellPadY);
        tableItems_.emplace_back(TextItem{rect, c.text, font, c.flags, Qt::black});
    }
    if (table->spec.gridLines) {
        const double lw = table->spec.lineWidth;
        tableItems_.emplace_back(
            LineItem{QLineF(left, cursor_ + height, right, cursor_ + height), lw, Qt::black});
        // a line left of each cell, and of each column after the last cell
        const double covered = cells.empty() ? 0.0 : cells.back().left + cells.back().width;
        for (const Cell& c : cells)
            tableItems_.emplace_back(
                LineItem{QLineF(left + c.left, cursor_, left + c.left, cursor_ + height), lw, Qt::black});
        for (const auto& col : table->columns)
            if (col.left >= covered - 0.001)
                tableItems_.emplace_back(LineItem{
                    QLineF(left + col.left, cursor_, left + col.left, cursor_ + height), lw, Qt::black});
        tableItems_.emplace_back(LineItem{QLineF(right, cursor_, right, cursor_ + height), lw, Qt::black});
        if (header)
            tableItems_.emplace_back(LineItem{QLineF(left, cursor_, right, cursor_), lw, Qt::black});
    }
}

std::vector<ListComposer::LaidLine> ListComposer::layLines(const Lines& lines, const ValueLookup& values,
                                                           const QFont& font) const
{
    std::vector<LaidLine> laid;
    for (const auto& line : lines) {
        if (line.forEach.isEmpty()) {
            layLine(line, values, font, laid);
            continue;
        }
        for (const QString& value : sumGroups_.values(layout_.sums(), line.forEach))
            layLine(line, GroupValues(values, sumGroups_, layout_.sums(), line.forEach, value), font, laid);
    }
    return laid;
}

void ListComposer::layLine(const CompiledLayout::Line& line, const ValueLookup& values, const QFont& font,
                           std::vector<LaidLine>& laid) const
{
    const auto* table = layout_.table();
    const auto& columns = table->columns;
    if (!line.condition.holds(values))
        return;
    LaidLine l;
    l.font = font;
    l.font.setBold(line.bold);
    l.height = table->spec.rowHeight;
    bool inserts = false;
    bool filled = false;
    std::size_t column = 0;
    for (std::size_t k = 0; k < line.cells.size() && column < columns.size(); ++k) {
        const std::size_t last = std::min(columns.size(), column + std::size_t(line.spans[k])) - 1;
        Cell cell{columns[column].left,
                  columns[last].left + columns[last].width - columns[column].left,
                  columns[column].flags,
                  {}};
        bool cellFilled = false;
        cell.text = line.cells[k].evaluate(values, columns[column].mask, false, &cellFilled);
        inserts = inserts || line.cells[k].hasInsertions();
        filled = filled || cellFilled;
        l.height = std::max(l.height,
                            textHeight(l.font, cell.text, cell.width - 2 * CellPadX, table->spec.wrapText) +
                                2 * CellPadY);
        l.cells.push_back(std::move(cell));
        column = last + 1;
    }
    if (line.dropIfEmpty && inserts && !filled)
        return;
    laid.push_back(std::move(l));
}

double ListComposer::heightOf(const std::vector<LaidLine>& lines)
{
    double h = 0;
    for (const LaidLine& l : lines)
        h += l.height;
    return h;
}

void ListComposer::drawLines(const std::vector<LaidLine>& lines, bool header)
{
    for (const LaidLine& l : lines) {
        drawCells(l.cells, l.font, header, l.height);
        cursor_ += l.height;
    }
}

void ListComposer::drawHeader(const ValueLookup& values)
{
    const auto* table = layout_.table();
    drawLines(layLines(table->headerLines, values, table->headerFont), true);
    if (table->spec.headerHeight <= 0)
        return;
    std::vector<Cell> cells;
    bool any = false;
    for (const auto& col : table->columns) {
        cells.push_back(Cell{col.left, col.width, col.flags, col.title.evaluate(values)});
        any = any || !cells.back().text.isEmpty();
    }
    if (!any)
        return;
    drawCells(cells, table->headerFont, true, table->spec.headerHeight);
    const double left = table->rect.left();
    const double right = left + table->rect.width();
    cursor_ += table->spec.headerHeight;
    if (!table->spec.gridLines && table->spec.lineWidth > 0)
        tableItems_.emplace_back(
            LineItem{QLineF(left, cursor_, right, cursor_), table->spec.lineWidth, Qt::black});
}

int ListComposer::printRow(ValueSet& values)
{
    const auto* table = layout_.table();
    if (!table)
        return result::Ok; // a list without a table prints no rows
    if (!open_ || full_)
        return result::PageFull;
    if (!table->rowCondition.isEmpty() && !table->rowCondition.holds(values))
        return result::Ok; // left out: not drawn, not summed
    std::vector<Cell> cells;
    cells.reserve(table->columns.size());
    const bool styled = !table->rowStyleCondition.isEmpty() && table->rowStyleCondition.holds(values);
    QFont font = table->rowFont;
    if (styled && table->spec.rowStyle.bold)
        font.setBold(true);
    double height = table->spec.rowHeight;
    for (const auto& col : table->columns) {
        cells.push_back(Cell{col.left, col.width, col.flags, col.content.evaluate(values, col.mask)});
        const QString& text = cells.back().text;
        if (table->spec.wrapText || text.contains(QChar('\n')))
            height = std::max(height, textHeight(font, text, col.width - 2 * CellPadX, table->spec.wrapText) +
                                          2 * CellPadY);
    }
    // Room is kept for the carry-over at the page's bottom. A row taller than an empty page is printed
    // cut rather than refused forever.
    // The carry-over is laid out anew only near the bottom, where its height matters.
    const double bottom = table->rect.bottom() + 0.01;
    if (!table->carryBottom.empty() && cursor_ + height + carryHeight_ + CarryGrowth > bottom &&
        rowsOnPage_ > 0) {
        const std::vector<LaidLine> carry = layLines(table->carryBottom, lastRow_, table->footerFont);
        carryHeight_ = heightOf(carry);
        if (cursor_ + height + carryHeight_ > bottom) {
            drawLines(carry, false);
            full_ = true;
            return result::PageFull;
        }
    }
    if (cursor_ + height > bottom && rowsOnPage_ > 0) {
        full_ = true;
        return result::PageFull;
    }
    drawCells(cells, font, false, height, styled ? table->spec.rowStyle.fillColor : QColor(0, 0, 0, 0));
    cursor_ += height;
    ++rowsOnPage_;
    addToSums(values);
    pageValues_ = ValueSnapshot(values);
    lastRow_ = pageValues_;
    return result::Ok;
}

int ListComposer::printFlowingTexts(ValueSet& values)
{
    const auto* table = layout_.table();
    const double bottom = table ? table->rect.bottom() : layout_.layout().page.height;
    bool pageHoldsSome = table != nullptr;
    for (std::size_t i = 0; i < layout_.flowingCount(); ++i) {
        if (!layout_.flowingPrints(i, pageValues_))
            continue;
        const double height = layout_.flowingHeight(i, pageValues_);
        double top = cursor_ + layout_.flowingSpaceAbove(i);
        if (top + height > bottom + 0.01 && pageHoldsSome) {
            if (const int r = finishPage(false); r != result::Ok)
                return r;
            beginPage(values, false);
            top = cursor_;
        }
        layout_.drawFlowing(i, pageValues_, top, tableItems_);
        cursor_ = top + height;
        pageHoldsSome = true;
    }
    return result::Ok;
}

int ListComposer::finish(ValueSet& values)
{
    if (!open_)
        return result::Ok;
    pageValues_ = ValueSnapshot(values);
    lastRow_ = pageValues_;
    if (const auto* table = layout_.table(); table && !table->footer.empty()) {
        std::vector<LaidLine> footer = layLines(table->footer, values, table->footerFont);
        // A page that a refused row left full already ends with its carry-over.
        bool newPage = full_;
        if (!newPage && cursor_ + heightOf(footer) > table->rect.bottom() + 0.01 && rowsOnPage_ > 0) {
            drawLines(layLines(table->carryBottom, values, table->footerFont), false);
            newPage = true;
        }
        if (newPage) {
            if (const int r = finishPage(false); r != result::Ok)
                return r;
            beginPage(values, true);
            footer = layLines(table->footer, values, table->footerFont);
        }
        if (!footer.empty() && table->spec.lineWidth > 0 && !table->spec.gridLines)
            tableItems_.emplace_back(
                LineItem{QLineF(table->rect.left(), cursor_, table->rect.right(), cursor_),
                         table->spec.lineWidth, Qt::black});
        drawLines(footer, false);
    }
    if (const int r = printFlowingTexts(values); r != result::Ok)
        return r;
    return finishPage(true);
}

// ---- labels and cards ----

SheetComposer::SheetComposer(const CompiledLayout& layout, PageReceiver receiver, int startPosition,
                             int copiesPerItem)
    : PageComposer(layout, std::move(receiver)), copies_(std::max(1, copiesPerItem))
{
    nextCell_ = std::clamp(startPosition - 1, 0, itemsPerPage() - 1);
}

int SheetComposer::finishPage(bool last)
{
    Page page = emptyPage();
    const SheetSetup& sheet = layout_.layout().sheet;
    const PagePosition where{pagesDone_ + 1, pagesDone_ == 0, last};
    for (auto& [cell, values] : items_)
        layout_.drawObjects(values, where, sheet.itemRect(cell).topLeft(), page.items);
    items_.clear();
    return hand(std::move(page));
}

int SheetComposer::print(ValueSet& values)
{
    setPageNames(values, pagesDone_ + 1);
    for (int copy = 0; copy < copies_; ++copy) {
        if (nextCell_ >= itemsPerPage()) {
            if (const int r = finishPage(false); r != result::Ok)
                return r;
            nextCell_ = 0;
            setPageNames(values, pagesDone_ + 1);
        }
        items_.emplace_back(nextCell_++, ValueSnapshot(values));
    }
    return result::Ok;
}

int SheetComposer::finish(ValueSet&)
{
    if (items_.empty())
        return result::Ok;
    return finishPage(true);
}

} // namespace zv::report
