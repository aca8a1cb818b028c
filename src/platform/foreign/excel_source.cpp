/*
 * Presents the worksheets and named ranges of an Excel workbook as tables that are read row by
 * row. ExcelSource loads the whole file once in its constructor and keeps the named ranges that do
 * not collide with a worksheet; openTable then parses the cells of one sheet and hands them, with
 * a rectangle, to an ExcelTable. The table takes its field names from the first row of that
 * rectangle, derives the column types from the rows below it and moves a row cursor over them. An
 * open table owns its sheet and needs the source no longer.
 */
#include "platform/foreign/excel_source.h"

#include "platform/foreign/excel_workbook.h"
#include "platform/foreign/foreign_error.h"

#include <QFile>
#include <QFileInfo>

namespace zv::foreign
{

namespace
{

// The rectangle of a worksheet that a table reads: a whole worksheet or a named range.
struct Rectangle {
    int sheet = 0;
    QString name;
    unsigned firstRow = 0;
    unsigned rows = 0; // the field-name row included
    unsigned short firstColumn = 0;
    unsigned short columns = 0;
};

class ExcelTable : public ForeignTable
{
  public:
    ExcelTable(std::shared_ptr<const ExcelSheet> sheet, bool date1904, const Rectangle& area)
        : sheet_(std::move(sheet)), date1904_(date1904), name_(area.name), firstRow_(area.firstRow),
          firstColumn_(area.firstColumn), rows_(area.rows)
    {
        // cellAt and columnType read firstRow_, firstColumn_ and rows_, so the fields can be built
        // only here, after the initialisers. An area without rows has no head cells to look at.
        for (unsigned short column = 0; column < area.columns; ++column) {
            const ExcelCell* head = rows_ > 0 ? cellAt(0, column) : nullptr;
            QString fieldName = head ? head->asText(date1904_) : QString();
            // The number is the position within the rectangle, not the worksheet: in a range that
            // starts at column D, a blank second heading (column E) becomes F2.
            if (fieldName.isEmpty())
                fieldName = QStringLiteral("F%1").arg(column + 1);
            fields_.push_back({fieldName, columnType(column), 0});
            if (fields_.back().type == ForeignType::Text)
                fields_.back().size = 255;
        }
    }

    QString name() const override { return name_; }
    const std::vector<ForeignField>& fields() const override { return fields_; }
    // The heading row is not a record; an empty worksheet has no heading either, and the test
    // keeps the unsigned subtraction from wrapping.
    long rowCount() const override { return rows_ > 0 ? static_cast<long>(rows_ - 1) : 0; }

  protected:
    bool readNext() override
    {
        // With rows_ = 3 the calls stop on rows 1 and 2, then the third returns false. Setting
        // row_ to rows_ makes further calls return false too until restart.
        if (row_ + 1 >= rows_) {
            row_ = rows_;
            return false;
        }
        ++row_;
        return true;
    }
    // Row 0 is the heading, so the cursor stands before the first record and readNext must come
    // first.
    void restart() override { row_ = 0; }
    QVariant readValue(int position) const override
    {
        // A cell that is missing, blank or an error in the workbook is not stored in the sheet and
        // reads as a null value.
        const ExcelCell* cell = cellAt(row_, static_cast<unsigned short>(position));
        if (!cell)
            return {};
        // The type was derived from all the rows, so in a column that is not Text each filled cell
        // is of the kind its branch expects.
        switch (fields_[std::size_t(position)].type) {
        case ForeignType::Double:
            return cell->number;
        case ForeignType::Date:
            // The value is a QDate or a QDateTime, depending on how this cell's own number format
            // shows it.
            return cell->asDate(date1904_);
        case ForeignType::Boolean:
            return cell->number != 0;
        default:
            return cell->asText(date1904_);
        }
    }

  private:
    // Takes positions relative to the rectangle, row 0 being the heading, and shifts them to
    // positions in the worksheet.
    const ExcelCell* cellAt(unsigned row, unsigned short column) const
    {
        return sheet_->cell(firstRow_ + row, static_cast<unsigned short>(firstColumn_ + column));
    }

    // Double where every filled cell holds a number, Date where every one holds a date, Boolean
    // where every one holds a truth value, else Text.
    ForeignType columnType(unsigned short column) const
    {
        bool numbers = true;
        bool dates = true;
        bool truths = true;
        bool any = false;
        // Starts below the heading, whose text would otherwise make almost any column Text.
        for (unsigned row = 1; row < rows_; ++row) {
            const ExcelCell* cell = cellAt(row, column);
            // Gaps do not count against a type: 1, blank, 3 is still Double.
            if (!cell)
                continue;
            any = true;
            numbers = numbers && cell->isNumber();
            dates = dates && cell->isDate();
            truths = truths && cell->kind == ExcelCell::Kind::Boolean;
        }
        // Without `any`, a column with no filled cell would pass all three tests, as the flags
        // start out true; it is Text instead. A column that mixes kinds, such as numbers and truth
        // values, ends as Text too.
        if (any && numbers)
            return ForeignType::Double;
        if (any && dates)
            return ForeignType::Date;
        if (any && truths)
            return ForeignType::Boolean;
        return ForeignType::Text;
    }

    std::shared_ptr<const ExcelSheet> sheet_;
    bool date1904_;
    QString name_;
    unsigned firstRow_;
    unsigned short firstColumn_;
    std::vector<ForeignField> fields_;
    unsigned rows_ = 0;
    unsigned row_ = 0;
};

} // namespace

ExcelSource::ExcelSource(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw db::jetError(db::err::FileNotFound, path);
    // Tested before readAll, so that an oversized file is never loaded into memory.
    if (file.size() > ExcelWorkbook::MaxFileSize)
        throw damagedFile(path);
    workbook_ = std::make_shared<ExcelWorkbook>(file.readAll(), path);
    // Named ranges are tables beside the worksheets; a name that is also a worksheet's stays the sheet.
    for (const ExcelRange& range : excelNamedRangesOfStream(workbook_->stream())) {
        // The ranges come from a separate pass over the stream, so their sheet index is checked
        // against the worksheets found by the workbook. openTable relies on it.
        if (range.sheet < workbook_->sheetNames().size() &&
            !workbook_->sheetNames().contains(range.name, Qt::CaseInsensitive))
            ranges_.push_back(range);
    }
}

ExcelSource::~ExcelSource() = default;

std::vector<ForeignTableInfo> ExcelSource::tables() const
{
    std::vector<ForeignTableInfo> tables;
    for (const QString& sheet : workbook_->sheetNames())
        tables.push_back({sheet, false, false});
    for (const ExcelRange& range : ranges_)
        tables.push_back({range.name, false, false});
    return tables;
}

std::unique_ptr<ForeignTable> ExcelSource::openTable(const QString& name) const
{
    const QStringList& sheets = workbook_->sheetNames();
    // An exact match wins over one that differs in case, whatever the order of the sheets.
    int sheet = int(sheets.indexOf(name));
    for (int i = 0; sheet < 0 && i < sheets.size(); ++i) {
        if (sheets[i].compare(name, Qt::CaseInsensitive) == 0)
            sheet = i;
    }
    if (sheet >= 0) {
        auto cells = std::make_shared<const ExcelSheet>(workbook_->sheet(sheet));
        // Must be filled before `cells` is moved into the table in the next statement.
        const Rectangle whole{sheet, sheets[sheet], 0, cells->rows(), 0, cells->columns()};
        return std::make_unique<ExcelTable>(std::move(cells), workbook_->date1904(), whole);
    }
    for (const ExcelRange& range : ranges_) {
        // The bounds of a range are inclusive, hence the + 1: rows 4 to 9 are six rows, a heading
        // and five records.
        if (range.name.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_unique<ExcelTable>(
                std::make_shared<const ExcelSheet>(workbook_->sheet(range.sheet)), workbook_->date1904(),
                Rectangle{range.sheet, range.name, range.firstRow, range.lastRow - range.firstRow + 1,
                          range.firstColumn,
                          static_cast<unsigned short>(range.lastColumn - range.firstColumn + 1)});
    }
    throw db::jetError(db::err::TableNotFound, name);
}

} // namespace zv::foreign
