#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace zv::foreign
{

// The type of a source field, by the original engine's type codes, so that a field of a foreign
// table compares with a field of the firm database (db::FieldType uses the same numbers).
enum class ForeignType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
    Guid = 15,
    Decimal = 20,
};

struct ForeignField {
    QString name;
    ForeignType type = ForeignType::Text;
    int size = 0; // characters of a text field, bytes of a number; 0 where the source gives none
};

// A table as a source lists it: system tables belong to the source's own book-keeping (Access's
// MSys tables, SQLite's sqlite_ tables); hidden ones are tables the source keeps out of its own
// lists.
struct ForeignTableInfo {
    QString name;
    bool system = false;
    bool hidden = false;
};

// One table of a source, read forward in the order the source stores its rows. Values: Null is
// an invalid QVariant and stays apart from an empty text; texts are QString, whole numbers qint64,
// other numbers double, dates QDateTime (QDate where the source keeps the day only), yes/no bool.
// Errors are db::DbError: 3265 for a field that does not exist, 3021 without a current row, 3274
// for a row the reader can not make sense of.
class ForeignTable
{
  public:
    virtual ~ForeignTable() = default;

    virtual QString name() const = 0;
    virtual const std::vector<ForeignField>& fields() const = 0;
    virtual long rowCount() const = 0;

    // Makes the next row current; the first call reaches the first row. False after the last row,
    // and at every call after that until rewind().
    bool next();
    // Back before the first row.
    void rewind();
    bool hasRow() const { return hasRow_; }

    QVariant value(int position) const;
    QVariant value(const QString& fieldName) const;
    int fieldIndex(const QString& fieldName) const; // case-insensitive; 3265 when missing
    QStringList fieldNames() const;

  protected:
    virtual bool readNext() = 0;
    virtual void restart() = 0;
    virtual QVariant readValue(int position) const = 0;

  private:
    bool hasRow_ = false;
    bool atEnd_ = false;
};

// An opened source: a database file, a folder of table files or a workbook. Never written.
class ForeignSource
{
  public:
    virtual ~ForeignSource() = default;
    virtual std::vector<ForeignTableInfo> tables() const = 0;
    // 3078 when the source holds no table of that name.
    virtual std::unique_ptr<ForeignTable> openTable(const QString& name) const = 0;

    // The tables a user picks from: neither system nor hidden.
    QStringList userTableNames() const;
};

} // namespace zv::foreign
