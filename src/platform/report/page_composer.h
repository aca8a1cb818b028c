#pragma once

#include "platform/report/compiled_layout.h"
#include "platform/report/sum_groups.h"
#include "platform/report/value_set.h"

#include <functional>

namespace zv::report
{

// The text that stands for the number of pages ("@Seiten") until the print ends and it is known.
QString pageCountMarker();

// Receives each finished page with its number; false stops the print (the output failed).
using PageReceiver = std::function<bool(Page&& page, int number)>;

// Lays out the pages of a print and hands each finished page on. A page is finished only when the
// next one begins or the print ends, so that objects for the last page know where they are.
class PageComposer
{
  public:
    PageComposer(const CompiledLayout& layout, PageReceiver receiver)
        : layout_(layout), receiver_(std::move(receiver))
    {
    }
    virtual ~PageComposer() = default;
    // A list page begins, or one label or card is printed. Ok, or a failure of the output.
    virtual int print(ValueSet& values) = 0;
    // One row of a list: Ok, or PageFull when it does not fit (it is then kept for the next page).
    virtual int printRow(ValueSet& values) { return result::Failed; }
    // Finishes the last page. Ok, or a failure of the output.
    virtual int finish(ValueSet& values) = 0;
    // The page that the next print goes on.
    virtual int currentPage() const = 0;
    virtual int itemsPerPage() const { return 1; }
    int pagesDone() const { return pagesDone_; }

  protected:
    int hand(Page&& page);
    Page emptyPage() const;

    const CompiledLayout& layout_;
    PageReceiver receiver_;
    int pagesDone_ = 0;
};

// List projects: the page objects, the table of rows with its sums and carry-over lines, and the
// texts that follow the table.
class ListComposer : public PageComposer
{
  public:
    using PageComposer::PageComposer;
    int print(ValueSet& values) override;
    int printRow(ValueSet& values) override;
    int finish(ValueSet& values) override;
    int currentPage() const override;

  private:
    // One cell of a table line: where it lies across the table, and its text.
    struct Cell {
        double left = 0;
        double width = 0;
        int flags = 0;
        QString text;
    };
    // A table line laid out with the values of the moment.
    struct LaidLine {
        std::vector<Cell> cells;
        QFont font;
        double height = 0;
    };
    using Lines = std::vector<CompiledLayout::Line>;

    int finishPage(bool last);
    void beginPage(ValueSet& values, bool withTable);
    void drawHeader(const ValueLookup& values);
    std::vector<LaidLine> layLines(const Lines& lines, const ValueLookup& values, const QFont& font) const;
    void layLine(const CompiledLayout::Line& line, const ValueLookup& values, const QFont& font,
                 std::vector<LaidLine>& laid) const;
    static double heightOf(const std::vector<LaidLine>& lines);
    void drawLines(const std::vector<LaidLine>& lines, bool header);
    void drawCells(const std::vector<Cell>& cells, const QFont& font, bool header, double height,
                   const QColor& fill = QColor(0, 0, 0, 0));
    void addToSums(ValueSet& values);
    void publishSums(ValueSet& values) const;
    int printFlowingTexts(ValueSet& values);

    bool open_ = false;
    bool full_ = false;
    bool sumsPublished_ = false;
    int rowsOnPage_ = 0;
    double cursor_ = 0;      // top of the next row, in millimetres from the page top
    double carryHeight_ = 0; // of the carry-over at the bottom, as last laid out
    ValueSnapshot
        pageValues_;        // what the page objects show: the last printed row, at the end the final values
    ValueSnapshot lastRow_; // the values as the last row printed, for the carry-over lines
    std::vector<format::Decimal> sums_;
    SumGroups sumGroups_;
    std::vector<PageItem> tableItems_;
};

// Label and card projects: items in a grid of rows and columns on the sheet.
class SheetComposer : public PageComposer
{
  public:
    SheetComposer(const CompiledLayout& layout, PageReceiver receiver, int startPosition, int copiesPerItem);
    int print(ValueSet& values) override;
    int finish(ValueSet& values) override;
    int currentPage() const override { return pagesDone_ + 1; }
    int itemsPerPage() const override { return layout_.layout().sheet.itemsPerPage(); }

  private:
    int finishPage(bool last);
    int nextCell_ = 0;
    int copies_ = 1;
    std::vector<std::pair<int, ValueSnapshot>> items_; // cell and values of each item on the sheet
};

} // namespace zv::report
