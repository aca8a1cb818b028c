// Excel export of a bound grid through libxlsxwriter, one row at a time (constant-memory mode).
#include "platform/db/core/db_error.h"
#include "platform/ui/grid/bound_grid_export.h"
#include "platform/ui/grid/bound_grid_model.h"
#include "platform/runtime/runtime_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <xlsxwriter.h>

namespace zv::ui::detail
{

namespace
{

constexpr long kSheetRows = 1048576; // the header row and 1,048,575 data rows
constexpr int kCellCharacters = 32767;

// The workbook being written to a temporary file beside the target; closed (and the temporary
// file removed unless taken) when it goes.
class Workbook
{
  public:
    explicit Workbook(const QString& path) : path_(path)
    {
        const QFileInfo target(path);
        if (!target.absoluteDir().exists())
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) + QStringLiteral(": ") +
                                      path);
        temporary_ = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        workbook_ = workbook_new_opt(QFile::encodeName(temporary_).constData(), &options);
        if (!workbook_)
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) + QStringLiteral(": ") +
                                      path);
    }
    ~Workbook()
    {
        if (workbook_)
            workbook_close(workbook_);
        QFile::remove(temporary_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return workbook_; }

    // Writes the file and puts it in the target's place.
    void finish()
    {
        const lxw_error closed = workbook_close(workbook_);
        workbook_ = nullptr;
        if (closed != LXW_NO_ERROR)
            throw GridExportError(-1, runtime::runtime_err::DeviceIoError, QString::fromUtf8(lxw_strerror(closed)));
        if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0)
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) + QStringLiteral(": ") +
                                      path_);
    }

  private:
    QString path_;
    QString temporary_;
    lxw_workbook* workbook_ = nullptr;
};

void check(lxw_error error, long row)
{
    if (error != LXW_NO_ERROR)
        throw GridExportError(row, runtime::runtime_err::DeviceIoError, QString::fromUtf8(lxw_strerror(error)));
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

lxw_datetime excelDate(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), double(time.second())};
}

} // namespace

void exportGridXlsx(BoundGridModel& model, const QString& path, const QList<GridExportColumn>& columns,
                    const GridExportOptions& options)
{
    const long rows = options.rows ? long(options.rows->size()) : long(model.rowCount());
    if (rows + 1 > kSheetRows)
        throw GridExportError(-1, runtime::runtime_err::Overflow,
                              QStringLiteral("Ein Excel-Arbeitsblatt fasst höchstens 1.048.575 Zeilen, "
                                             "der Export hätte %1.")
                                  .arg(rows));
    if (columns.size() > LXW_COL_MAX)
        throw GridExportError(
            -1, runtime::runtime_err::Overflow,
            QStringLiteral("Ein Excel-Arbeitsblatt fasst höchstens %1 Spalten.").arg(LXW_COL_MAX));
    Workbook workbook(path);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "Export");
    lxw_format* bold = workbook_add_format(workbook.get());
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(workbook.get());
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format* momentFormat = workbook_add_format(workbook.get());
    format_set_num_format(momentFormat, "dd.mm.yyyy hh:mm:ss");
    std::vector<lxw_format*> numberFormats;
    for (const GridExportColumn& column : columns) {
        const QString mask = model.columnMask(column.column);
        lxw_format* format = nullptr;
        if (!mask.isEmpty()) {
            format = workbook_add_format(workbook.get());
            format_set_num_format(format, mask.toUtf8().constData());
        }
        numberFormats.push_back(format);
    }

    for (int c = 0; c < int(columns.size()); ++c)
        check(worksheet_write_string(sheet, 0, lxw_col_t(c), columns[c].caption.toUtf8().constData(), bold),
              -1);
    streamExportRows(model, options, [&](long exported) {
        const lxw_row_t row = lxw_row_t(exported + 1);
        for (int c = 0; c < int(columns.size()); ++c) {
            const int column = columns[c].column;
            const QVariant value = model.cursorValue(column);
            const db::FieldType type = model.fieldType(column);
            if (!value.isValid() || value.isNull())
                continue;
            if (type != db::FieldType::Text && type != db::FieldType::Memo && isNumber(value)) {
                check(worksheet_write_number(sheet, row, lxw_col_t(c), value.toDouble(), numberFormats[c]),
                      exported);
            } else if (value.typeId() == QMetaType::QDateTime && value.toDateTime().date().year() >= 1900) {
                const QDateTime moment = value.toDateTime();
                lxw_datetime date = excelDate(moment);
                check(worksheet_write_datetime(sheet, row, lxw_col_t(c), &date,
                                               moment.time() == QTime(0, 0) ? dateFormat : momentFormat),
                      exported);
            } else {
                const QString text = model.cursorText(column).left(kCellCharacters);
                check(worksheet_write_string(sheet, row, lxw_col_t(c), text.toUtf8().constData(), nullptr),
                      exported);
            }
        }
    });
    workbook.finish();
}

} // namespace zv::ui::detail
