// Excel export of a bound grid through libxlsxwriter, one row at a time (constant-memory mode).
#include "platform/db/core/db_error.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/shared_library.h"
#include "platform/ui/grid/bound_grid_export.h"
#include "platform/ui/grid/bound_grid_model.h"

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
// Excel's limit for the text of one cell; longer text is cut to it before it is written.
constexpr int kCellCharacters = 32767;

// libxlsxwriter, loaded when the first grid goes to an Excel file rather than at the program's
// start (it brings its compression and cipher libraries with it).
struct XlsxFunctions {
    decltype(&format_set_bold) formatSetBold;
    decltype(&format_set_num_format) formatSetNumFormat;
    decltype(&lxw_strerror) lxwStrerror;
    decltype(&workbook_add_format) workbookAddFormat;
    decltype(&workbook_add_worksheet) workbookAddWorksheet;
    decltype(&workbook_close) workbookClose;
    decltype(&workbook_new_opt) workbookNewOpt;
    decltype(&worksheet_write_datetime) worksheetWriteDatetime;
    decltype(&worksheet_write_number) worksheetWriteNumber;
    decltype(&worksheet_write_string) worksheetWriteString;
};

// Loads the library and looks up its functions on the first call; later calls return the same
// table. If loading throws, the static stays uninitialised and the next call tries again.
const XlsxFunctions& xlsx()
{
    static const XlsxFunctions functions = [] {
        // Static, so that the library object outlives the function pointers taken from it.
        static const runtime::SharedLibrary library("libxlsxwriter.so.4");
        return XlsxFunctions{
            ZV_SHARED_FUNCTION(library, format_set_bold),
            ZV_SHARED_FUNCTION(library, format_set_num_format),
            ZV_SHARED_FUNCTION(library, lxw_strerror),
            ZV_SHARED_FUNCTION(library, workbook_add_format),
            ZV_SHARED_FUNCTION(library, workbook_add_worksheet),
            ZV_SHARED_FUNCTION(library, workbook_close),
            ZV_SHARED_FUNCTION(library, workbook_new_opt),
            ZV_SHARED_FUNCTION(library, worksheet_write_datetime),
            ZV_SHARED_FUNCTION(library, worksheet_write_number),
            ZV_SHARED_FUNCTION(library, worksheet_write_string),
        };
    }();
    return functions;
}

// The workbook being written to a temporary file beside the target; closed (and the temporary
// file removed unless taken) when it goes.
class Workbook
{
  public:
    explicit Workbook(const QString& path) : path_(path)
    {
        const QFileInfo target(path);
        // A missing folder is reported before a workbook is created.
        if (!target.absoluteDir().exists())
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) +
                                      QStringLiteral(": ") + path);
        // The temporary file lies in the target's folder so that the final rename stays within one
        // file system. The UUID keeps two exports to the same target apart: report.xlsx becomes
        // .report.xlsx. followed by 32 hex digits and .tmp.
        temporary_ = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
        lxw_workbook_options options{};
        // In this mode the library keeps only the current row in memory, so cells must be written
        // row by row in rising order; a row that has been left cannot be written again.
        options.constant_memory = LXW_TRUE;
        // Lets the file's parts grow beyond the 4 GB limit of the plain zip format.
        options.use_zip64 = LXW_TRUE;
        workbook_ = xlsx().workbookNewOpt(QFile::encodeName(temporary_).constData(), &options);
        if (!workbook_)
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) +
                                      QStringLiteral(": ") + path);
    }
    ~Workbook()
    {
        // Still set only when the export was left before finish(). Closing is how the library
        // frees the workbook, even though the file it writes is removed right after.
        if (workbook_)
            xlsx().workbookClose(workbook_);
        // After a successful finish() the file has been renamed and nothing is left under this
        // name; after a failure this removes what was written.
        QFile::remove(temporary_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return workbook_; }

    // Writes the file and puts it in the target's place.
    void finish()
    {
        const lxw_error closed = xlsx().workbookClose(workbook_);
        // Cleared before the result is looked at: closing frees the workbook in either case, and
        // the destructor must not close it again when the throw below unwinds.
        workbook_ = nullptr;
        if (closed != LXW_NO_ERROR)
            throw GridExportError(-1, runtime::runtime_err::DeviceIoError,
                                  QString::fromUtf8(xlsx().lxwStrerror(closed)));
        // The rename replaces an existing target in one step, so the old file stays whole until
        // the new one is complete.
        if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0)
            throw GridExportError(-1, runtime::runtime_err::PathFileAccessError,
                                  runtime::runtimeErrorText(runtime::runtime_err::PathFileAccessError) +
                                      QStringLiteral(": ") + path_);
    }

  private:
    QString path_;
    QString temporary_;
    lxw_workbook* workbook_ = nullptr;
};

// Turns a library error into a GridExportError that carries the row; the header cells pass -1, as
// they belong to no data row.
void check(lxw_error error, long row)
{
    if (error != LXW_NO_ERROR)
        throw GridExportError(row, runtime::runtime_err::DeviceIoError,
                              QString::fromUtf8(xlsx().lxwStrerror(error)));
}

// Goes by the type the value is stored as, not by whether its text could be read as a number.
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

// Whole seconds only; milliseconds are dropped.
lxw_datetime excelDate(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), double(time.second())};
}

} // namespace

// Checks the sheet's limits first, then sets up the formats, writes the captions, streams the rows
// and finishes. An exception at any step before finish() leaves the target file as it was, since
// only the temporary file has been touched.
void exportGridXlsx(BoundGridModel& model, const QString& path, const QList<GridExportColumn>& columns,
                    const GridExportOptions& options)
{
    const long rows = options.rows ? long(options.rows->size()) : long(model.rowCount());
    // The captions take one row: 1,048,575 data rows just fit, one more is refused.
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
    lxw_worksheet* sheet = xlsx().workbookAddWorksheet(workbook.get(), "Export");
    lxw_format* bold = xlsx().workbookAddFormat(workbook.get());
    xlsx().formatSetBold(bold);
    lxw_format* dateFormat = xlsx().workbookAddFormat(workbook.get());
    xlsx().formatSetNumFormat(dateFormat, "dd.mm.yyyy");
    lxw_format* momentFormat = xlsx().workbookAddFormat(workbook.get());
    xlsx().formatSetNumFormat(momentFormat, "dd.mm.yyyy hh:mm:ss");
    // Indexed by the position in columns, not by the grid's column number. A column without a mask
    // keeps a null format, which means Excel's default.
    std::vector<lxw_format*> numberFormats;
    for (const GridExportColumn& column : columns) {
        const QString mask = model.columnMask(column.column);
        lxw_format* format = nullptr;
        if (!mask.isEmpty()) {
            format = xlsx().workbookAddFormat(workbook.get());
            xlsx().formatSetNumFormat(format, mask.toUtf8().constData());
        }
        numberFormats.push_back(format);
    }

    for (int c = 0; c < int(columns.size()); ++c)
        check(xlsx().worksheetWriteString(sheet, 0, lxw_col_t(c), columns[c].caption.toUtf8().constData(),
                                          bold),
              -1);
    streamExportRows(model, options, [&](long exported) {
        // Sheet row 0 holds the captions, so exported row 0 goes to sheet row 1.
        const lxw_row_t row = lxw_row_t(exported + 1);
        for (int c = 0; c < int(columns.size()); ++c) {
            const int column = columns[c].column;
            const QVariant value = model.cursorValue(column);
            const db::FieldType type = model.fieldType(column);
            // A null value leaves its cell unwritten and therefore empty.
            if (!value.isValid() || value.isNull())
                continue;
            // The field type decides before the value does: a Text or Memo field is written as
            // text even when its value is stored as a number.
            if (type != db::FieldType::Text && type != db::FieldType::Memo && isNumber(value)) {
                check(
                    xlsx().worksheetWriteNumber(sheet, row, lxw_col_t(c), value.toDouble(), numberFormats[c]),
                    exported);
            } else if (value.typeId() == QMetaType::QDateTime && value.toDateTime().date().year() >= 1900) {
                // Excel's calendar starts in 1900, so earlier moments take the text branch below.
                const QDateTime moment = value.toDateTime();
                lxw_datetime date = excelDate(moment);
                // A time of exactly 00:00 is taken as a plain date and shown without a time; 08:30
                // is shown as 08:30:00 after the date.
                check(xlsx().worksheetWriteDatetime(sheet, row, lxw_col_t(c), &date,
                                                    moment.time() == QTime(0, 0) ? dateFormat : momentFormat),
                      exported);
            } else {
                // The cut is made before the conversion to UTF-8, so it counts characters and not
                // bytes. The library refuses longer text with an error, which check would turn
                // into the end of the export.
                const QString text = model.cursorText(column).left(kCellCharacters);
                check(
                    xlsx().worksheetWriteString(sheet, row, lxw_col_t(c), text.toUtf8().constData(), nullptr),
                    exported);
            }
        }
    });
    workbook.finish();
}

} // namespace zv::ui::detail
