/*
 * Feeds an import run its records one by one, from a table or from the lines of a text file,
 * behind the same three calls. A successful next() must come before text(), which reads the
 * current row or line, and it also moves the counter that place() reports.
 */
#include "exchange/import_records.h"

#include "exchange/import_conversion.h"
#include "exchange/import_text_file.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"

namespace zv::exchange
{

TableRecords::TableRecords(foreign::ForeignTable& table) : table_(table)
{
    table_.rewind();
}

bool TableRecords::next()
{
    if (!table_.next())
        return false;
    ++row_;
    return true;
}

QString TableRecords::text(int sourcePosition) const
{
    return sourceText(table_.value(sourcePosition));
}

QString TableRecords::place() const
{
    return QStringLiteral("Datensatz %1").arg(row_);
}

TextLineRecords::TextLineRecords(QIODevice& file, bool importFirstLine, bool articleLines)
    : lines_(file), articleLines_(articleLines)
{
    // The skipped header still counts, so the first record is reported as "Zeile 2".
    if (!importFirstLine && !lines_.atEnd()) {
        lines_.next();
        lineNumber_ = 1;
    }
}

bool TextLineRecords::next()
{
    if (lines_.atEnd())
        return false;
    line_ = lines_.next();
    // Counted before the limits are checked, so that place() names the offending line when the
    // check throws.
    ++lineNumber_;
    checkImportLineLimits(line_, articleLines_);
    // An article line is closed with ";" before it is split.
    if (articleLines_ && !line_.endsWith(u';'))
        line_ += u';';
    return true;
}

QString TextLineRecords::text(int sourcePosition) const
{
    if (sourcePosition > highestTextSourcePosition(articleLines_))
        throw runtime::RuntimeError::standard(error_numbers::runtime::SubscriptOutOfRange);
    return importLineValue(line_, sourcePosition);
}

QString TextLineRecords::place() const
{
    return QStringLiteral("Zeile %1").arg(lineNumber_);
}

} // namespace zv::exchange
