#include "platform/foreign/excel_source.h"

#include "platform/foreign/excel_names.h"
#include "platform/foreign/foreign_error.h"

#include <QDateTime>
#include <QFileInfo>
#include <freexl.h>

namespace zv::foreign
{

// The open workbook that the source and its tables share; one worksheet is active at a time.
struct ExcelWorkbook {
    const void* handle = nullptr;
    int activeSheet = -1;
    QStringList sheets;

    ExcelWorkbook() = default;
    ExcelWorkbook(const ExcelWorkbook&) = delete;
    ExcelWorkbook& operator=(const ExcelWorkbook&) = delete;
    ~ExcelWorkbook()
    {
        if (handle)
            freexl_close(handle);
    }

    void activate(int sheet)
    {
        if (sheet == activeSheet)
            return;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)) != FREEXL_OK)
            throw notExpectedFormat();
        activeSheet = sheet;
    }

    FreeXL_CellValue cell(unsigned row, unsigned short column) const
    {
        FreeXL_CellValue value{};
        if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK)
            value.type = FREEXL_CELL_NULL;
        return value;
    }
};

namespace
{

bool isNumber(const FreeXL_CellValue& cell)
{
    return cell.type == FREEXL_CELL_INT || cell.type == FREEXL_CELL_DOUBLE;
}

bool isDate(const FreeXL_CellValue& cell)
{
    return cell.type == FREEXL_CELL_DATE || cell.type == FREEXL_CELL_DATETIME ||
           cell.type == FREEXL_CELL_TIME;
}

QString numberText(double number)
{
    return QString::number(number, 'g', 15);
}

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value);
    case FREEXL_CELL_NULL:
        return {};
    default:
        return QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
    }
}

QVariant dateOf(const FreeXL_CellValue& cell)
{
    const QString text = cellText(cell);
    if (cell.type == FREEXL_CELL_DATE)
        return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (cell.type == FREEXL_CELL_DATETIME)
        return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QDateTime(QDate(1899, 12, 30), QTime::fromString(text, QStringLiteral("HH:mm:ss")));
}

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
    ExcelTable(std::shared_ptr<ExcelWorkbook> workbook, Rectangle area)
        : workbook_(std::move(workbook)), sheet_(area.sheet), name_(area.name), firstRow_(area.firstRow),
          firstColumn_(area.firstColumn), rows_(area.rows)
    {
        workbook_->activate(sheet_);
        for (unsigned short column = 0; column < area.columns; ++column) {
            QString fieldName = rows_ > 0 ? cellText(cellAt(0, column)) : QString();
            if (fieldName.isEmpty())
                fieldName = QStringLiteral("F%1").arg(column + 1);
            fields_.push_back({fieldName, columnType(column), 0});
            if (fields_.back().type == ForeignType::Text)
                fields_.back().size = 255;
        }
    }

    QString name() const override { return name_; }
    const std::vector<ForeignField>& fields() const override { return fields_; }
    long rowCount() const override { return rows_ > 0 ? static_cast<long>(rows_ - 1) : 0; }

  protected:
    bool readNext() override
    {
        if (row_ + 1 >= rows_) {
            row_ = rows_;
            return false;
        }
        ++row_;
        return true;
    }
    void restart() override { row_ = 0; }
    QVariant readValue(int position) const override
    {
        workbook_->activate(sheet_);
        const FreeXL_CellValue cell = cellAt(row_, static_cast<unsigned short>(position));
        if (cell.type == FREEXL_CELL_NULL)
            return {};
        switch (fields_[position].type) {
        case ForeignType::Double:
            return cell.type == FREEXL_CELL_INT ? double(cell.value.int_value) : cell.value.double_value;
        case ForeignType::Date:
            return dateOf(cell);
        default:
            return cellText(cell);
        }
    }

  private:
    FreeXL_CellValue cellAt(unsigned row, unsigned short column) const
    {
        return workbook_->cell(firstRow_ + row, static_cast<unsigned short>(firstColumn_ + column));
    }

    ForeignType columnType(unsigned short column) const
    {
        bool numbers = true;
        bool dates = true;
        bool any = false;
        for (unsigned row = 1; row < rows_; ++row) {
            const FreeXL_CellValue cell = cellAt(row, column);
            if (cell.type == FREEXL_CELL_NULL)
                continue;
            any = true;
            numbers = numbers && isNumber(cell);
            dates = dates && isDate(cell);
        }
        if (any && numbers)
            return ForeignType::Double;
        if (any && dates)
            return ForeignType::Date;
        return ForeignType::Text;
    }

    std::shared_ptr<ExcelWorkbook> workbook_;
    int sheet_;
    QString name_;
    unsigned firstRow_;
    unsigned short firstColumn_;
    std::vector<ForeignField> fields_;
    unsigned rows_ = 0;
    unsigned row_ = 0;
};

// A whole worksheet: from its first row and column to the last filled ones.
Rectangle wholeSheet(ExcelWorkbook& workbook, int sheet)
{
    workbook.activate(sheet);
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(workbook.handle, &rows, &columns) != FREEXL_OK)
        throw notExpectedFormat();
    return {sheet, workbook.sheets[sheet], 0, rows, 0, columns};
}

} // namespace

ExcelSource::ExcelSource(const QString& path) : workbook_(std::make_shared<ExcelWorkbook>())
{
    if (!QFileInfo(path).isFile())
        throw db::jetError(db::err::FileNotFound, path);
    if (freexl_open(QFile::encodeName(path).constData(), &workbook_->handle) != FREEXL_OK)
        throw notExpectedFormat();
    unsigned password = 0;
    if (freexl_get_info(workbook_->handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        throw notExpectedFormat();
    unsigned count = 0;
    if (freexl_get_info(workbook_->handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        throw notExpectedFormat();
    for (unsigned sheet = 0; sheet < count; ++sheet) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(workbook_->handle, static_cast<unsigned short>(sheet), &name) !=
            FREEXL_OK)
            throw notExpectedFormat();
        workbook_->sheets << QString::fromUtf8(name ? name : "");
    }
    // Named ranges are tables beside the worksheets; a name that is also a worksheet's stays the sheet.
    for (const ExcelRange& range : excelNamedRanges(path)) {
        if (range.sheet < workbook_->sheets.size() &&
            !workbook_->sheets.contains(range.name, Qt::CaseInsensitive))
            ranges_.push_back(range);
    }
}

ExcelSource::~ExcelSource() = default;

std::vector<ForeignTableInfo> ExcelSource::tables() const
{
    std::vector<ForeignTableInfo> tables;
    for (const QString& sheet : workbook_->sheets)
        tables.push_back({sheet, false, false});
    for (const ExcelRange& range : ranges_)
        tables.push_back({range.name, false, false});
    return tables;
}

std::unique_ptr<ForeignTable> ExcelSource::openTable(const QString& name) const
{
    const int sheet = int(workbook_->sheets.indexOf(name));
    for (int i = 0; i < workbook_->sheets.size(); ++i) {
        if (workbook_->sheets[i].compare(name, Qt::CaseInsensitive) == 0)
            return std::make_unique<ExcelTable>(workbook_, wholeSheet(*workbook_, sheet >= 0 ? sheet : i));
    }
    for (const ExcelRange& range : ranges_) {
        if (range.name.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_unique<ExcelTable>(
                workbook_, Rectangle{range.sheet, range.name, range.firstRow,
                                     range.lastRow - range.firstRow + 1, range.firstColumn,
                                     static_cast<unsigned short>(range.lastColumn - range.firstColumn + 1)});
    }
    throw db::jetError(db::err::TableNotFound, name);
}

} // namespace zv::foreign
