#include "platform/report/page_composer.h"

#include <QDate>

namespace zv::report
{
namespace
{
constexpr double CellPadX = 1.0;
constexpr double CellPadY = 0.4;
const QString PageName = QStringLiteral("@Seite");
const QString DateName = QStringLiteral("@Datum");
const QString PagesName = QStringLiteral("@Seiten");

// The names the engine defines itself on each page.
void setPageNames(ValueSet& values, int page)
{
    values.setBuiltIn(PageName, QString::number(page));
    values.setBuiltIn(DateName, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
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

void ListComposer::beginPage(ValueSet& values)
{
    setPageNames(values, pagesDone_ + 1);
    pageValues_ = ValueSnapshot(values);
    open_ = true;
    full_ = false;
    rowsOnPage_ = 0;
    tableItems_.clear();
    const auto* table = layout_.table();
    cursor_ = !table                                             ? 0
              : (pagesDone_ > 0 && table->spec.nextPagesTop > 0) ? table->spec.nextPagesTop
                                                                 : table->rect.top();
    if (table && (pagesDone_ == 0 || table->spec.headerOnEveryPage))
        drawHeader(values);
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
    beginPage(values);
    return result::Ok;
}

void ListComposer::drawCells(const ValueLookup&, const QFont& font, bool header, double height,
                             const std::vector<QString>& texts)
{
    const auto* table = layout_.table();
    const double left = table->rect.left();
    const double right =
        left + (table->columns.empty() ? 0 : table->columns.back().left + table->columns.back().width);
    if (header && table->spec.headerBackground.alpha() > 0)
        tableItems_.emplace_back(BoxItem{QRectF(left, cursor_, right - left, height), 0.0, Qt::black,
                                         table->spec.headerBackground});
    for (std::size_t i = 0; i < table->columns.size() && i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        const auto& col = table->columns[i];
        const QRectF cell(left + col.left + CellPadX, cursor_ + CellPadY, col.width - 2 * CellPadX,
                          height - 2 * CellPadY);
        tableItems_.emplace_back(TextItem{cell, texts[i], font, col.flags, Qt::black});
    }
    if (table->spec.gridLines) {
        const double lw = table->spec.lineWidth;
        tableItems_.emplace_back(
            LineItem{QLineF(left, cursor_ + height, right, cursor_ + height), lw, Qt::black});
        for (const auto& col : table->columns)
            tableItems_.emplace_back(
                LineItem{QLineF(left + col.left, cursor_, left + col.left, cursor_ + height), lw, Qt::black});
        tableItems_.emplace_back(LineItem{QLineF(right, cursor_, right, cursor_ + height), lw, Qt::black});
        if (header)
            tableItems_.emplace_back(LineItem{QLineF(left, cursor_, right, cursor_), lw, Qt::black});
    }
}

void ListComposer::drawHeader(const ValueLookup& values)
{
    const auto* table = layout_.table();
    if (table->spec.headerHeight <= 0)
        return;
    std::vector<QString> texts;
    bool any = false;
    for (const auto& col : table->columns) {
        texts.push_back(col.title.evaluate(values));
        any = any || !texts.back().isEmpty();
    }
    if (!any)
        return;
    drawCells(values, table->headerFont, true, table->spec.headerHeight, texts);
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
    std::vector<QString> texts;
    texts.reserve(table->columns.size());
    double height = table->spec.rowHeight;
    for (const auto& col : table->columns) {
        texts.push_back(col.content.evaluate(values, col.mask));
        if (table->spec.wrapText || texts.back().contains(QChar('\n')))
            height = std::max(height, textHeight(table->rowFont, texts.back(), col.width - 2 * CellPadX,
                                                 table->spec.wrapText) +
                                          2 * CellPadY);
    }
    // A row taller than an empty page is printed cut rather than refused forever.
    if (cursor_ + height > table->rect.bottom() + 0.01 && rowsOnPage_ > 0) {
        full_ = true;
        return result::PageFull;
    }
    drawCells(values, table->rowFont, false, height, texts);
    cursor_ += height;
    ++rowsOnPage_;
    return result::Ok;
}

double ListComposer::footerHeight(const ValueLookup& values) const
{
    const auto* table = layout_.table();
    double h = 0;
    for (const auto& line : table->footer) {
        double lh = table->spec.rowHeight;
        for (std::size_t i = 0; i < line.size() && i < table->columns.size(); ++i)
            lh = std::max(lh, textHeight(table->footerFont, line[i].evaluate(values, table->columns[i].mask),
                                         table->columns[i].width - 2 * CellPadX, table->spec.wrapText) +
                                  2 * CellPadY);
        h += lh;
    }
    return h;
}

void ListComposer::drawFooter(const ValueLookup& values)
{
    const auto* table = layout_.table();
    const double left = table->rect.left();
    const double right = left + table->rect.width();
    if (!table->footer.empty() && table->spec.lineWidth > 0 && !table->spec.gridLines)
        tableItems_.emplace_back(
            LineItem{QLineF(left, cursor_, right, cursor_), table->spec.lineWidth, Qt::black});
    for (std::size_t l = 0; l < table->footer.size(); ++l) {
        const auto& line = table->footer[l];
        std::vector<QString> texts;
        double lh = table->spec.rowHeight;
        QFont font = table->footerFont;
        font.setBold(table->footerBold[l]);
        for (std::size_t i = 0; i < line.size() && i < table->columns.size(); ++i) {
            texts.push_back(line[i].evaluate(values, table->columns[i].mask));
            lh = std::max(lh, textHeight(font, texts.back(), table->columns[i].width - 2 * CellPadX,
                                         table->spec.wrapText) +
                                  2 * CellPadY);
        }
        drawCells(values, font, false, lh, texts);
        cursor_ += lh;
    }
}

int ListComposer::finish(ValueSet& values)
{
    if (!open_)
        return result::Ok;
    if (const auto* table = layout_.table(); table && !table->footer.empty()) {
        if (cursor_ + footerHeight(values) > table->rect.bottom() + 0.01 && rowsOnPage_ > 0) {
            if (const int r = finishPage(false); r != result::Ok)
                return r;
            beginPage(values);
        }
        drawFooter(values);
    }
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
