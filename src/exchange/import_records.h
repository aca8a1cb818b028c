#pragma once

#include "exchange/import_text_file.h"
#include "platform/foreign/foreign_table.h"

#include <QIODevice>
#include <QString>

namespace zv::exchange
{

// The records of an import source, one after the other, each giving the text of a source
// position (empty where it gives no value).
class ImportRecords
{
  public:
    virtual ~ImportRecords() = default;
    // Moves to the next record; false after the last.
    virtual bool next() = 0;
    virtual QString text(int sourcePosition) const = 0;
    // Where the current record stands, for the run's report: "Zeile 4", "Datensatz 4".
    virtual QString place() const = 0;
};

// The rows of a table of a database or spreadsheet source, from its first row.
class TableRecords : public ImportRecords
{
  public:
    explicit TableRecords(foreign::ForeignTable& table);
    bool next() override;
    QString text(int sourcePosition) const override;
    QString place() const override;

  private:
    foreign::ForeignTable& table_;
    long row_ = 0;
};

// The lines of a ";" text file (read whole from where it stands): line 1 skipped unless it is imported
// as a record too. Each line is checked against the limits of the file (runtime error 9 beyond them).
class TextLineRecords : public ImportRecords
{
  public:
    TextLineRecords(QIODevice& file, bool importFirstLine, bool articleLines);
    bool next() override;
    QString text(int sourcePosition) const override;
    QString place() const override;

  private:
    ImportTextLines lines_;
    bool articleLines_;
    QString line_;
    long lineNumber_ = 0;
};

} // namespace zv::exchange
