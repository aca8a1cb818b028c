#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <unordered_map>
#include <vector>

namespace zv::foreign
{

// One filled cell of a worksheet: a number (a date where its cell format shows one), a text or a
// truth value. A formula cell holds its last result; an error value is no cell at all.
struct ExcelCell {
    enum class Kind : quint8 { Number, Text, Boolean };
    // How the cell's format shows a number: as itself, or as a date, a date and time or a time.
    enum class Shown : quint8 { Number, Date, DateTime, Time };

    quint32 row = 0;
    quint16 column = 0;
    Kind kind = Kind::Number;
    Shown shown = Shown::Number;
    double number = 0;
    QString text;

    // A number shown as a date is a date from 0 (30.12.1899) to 2958465 (31.12.9999); beyond, a number.
    bool isDate() const
    {
        return kind == Kind::Number && shown != Shown::Number && number >= 0 && number < 2958466;
    }
    bool isNumber() const { return kind == Kind::Number && !isDate(); }
    // The cell as text: numbers with up to 15 digits, dates as "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"
    // or "HH:mm:ss", truth values as "WAHR" and "FALSCH".
    QString asText(bool date1904) const;
    // A date cell as QDate, QDateTime or, for a time, a QDateTime on 30.12.1899.
    QVariant asDate(bool date1904) const;
};

// The filled cells of one worksheet, by row and column.
class ExcelSheet
{
  public:
    // Rows and columns from the first to the last one the worksheet fills or formats.
    unsigned rows() const { return rows_; }
    unsigned short columns() const { return columns_; }
    // The cell, or nullptr for an empty one.
    const ExcelCell* cell(unsigned row, unsigned short column) const;
    const std::vector<ExcelCell>& cells() const { return cells_; }

  private:
    friend class WorkbookReader;
    void finish();

    std::vector<ExcelCell> cells_; // by row, then column
    std::vector<std::size_t> rowStart_;
    unsigned rows_ = 0;
    unsigned short columns_ = 0;
};

// An Excel workbook of the versions 2.x to 97-2003 read from its own bytes: the BIFF8 and BIFF5
// workbook stream of a compound file, or a BIFF2 to BIFF4 file, which is its record stream itself.
// The whole file is checked first: a compound file whose header or chains can not be, a record that
// points outside the stream, give 3049 ("Die Datei "…" kann nicht gelesen werden."); a file of
// another kind or a protected workbook 3274.
class ExcelWorkbook
{
  public:
    // A workbook of an old spreadsheet program stays far below this size; a larger file is damaged.
    static constexpr qint64 MaxFileSize = 512LL * 1024 * 1024;

    // `path` names the file in the messages; a BIFF2 to BIFF4 worksheet takes its file's name.
    ExcelWorkbook(const QByteArray& file, const QString& path);

    // The worksheets in the workbook's order (charts and macro sheets are left out).
    const QStringList& sheetNames() const { return sheetNames_; }
    // The cells of a worksheet, read when asked for.
    ExcelSheet sheet(int index) const;
    // The record stream: the workbook stream of a compound file, or a BIFF2 to BIFF4 file itself.
    const QByteArray& stream() const { return stream_; }
    bool date1904() const { return date1904_; }

  private:
    friend class WorkbookReader;

    QString path_;
    QByteArray stream_;
    int version_ = 0; // 2, 3, 4, 5 or 8
    bool date1904_ = false;
    QStringList sheetNames_;
    std::vector<qint64> sheetOffsets_; // of each worksheet's BOF in the stream
    int codePage_ = 1252;
    std::vector<QString> sharedStrings_;
    std::unordered_map<int, ExcelCell::Shown> formatShown_; // by format index
    int formatCount_ = 0;
    std::vector<int> xfFormats_; // the format index of each cell format
};

} // namespace zv::foreign
