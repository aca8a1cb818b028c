/*
 * Splits ";" text into lines and fields by position and checks each line's size. ImportTextLines
 * decodes the whole input at construction and then only moves a read position through it, so each
 * line is handed out once. The functions below keep no state and count fields from 0, rescanning
 * the line at every call.
 */
#include "exchange/import_text_file.h"

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text_file.h"

namespace zv::exchange
{

ImportTextLines::ImportTextLines(QByteArrayView bytes) : text_(runtime::decodeText(bytes)) {}

ImportTextLines::ImportTextLines(QIODevice& file) : ImportTextLines(file.readAll()) {}

// For "a\r\nb" the first call gives "a" and leaves at_ at 3, the second gives "b". A closing line
// feed yields no extra empty line.
QString ImportTextLines::next()
{
    qsizetype end = text_.indexOf(u'\n', at_);
    const qsizetype after = end < 0 ? text_.size() : end + 1;
    if (end < 0)
        end = text_.size();
    QString line = text_.mid(at_, end - at_);
    at_ = after;
    if (line.contains(u'\r'))
        line.remove(u'\r');
    return line;
}

QStringList importHeaderNames(const QString& line)
{
    QStringList names;
    int start = 0;
    for (int separator = int(line.indexOf(u';')); separator >= 0;
         separator = int(line.indexOf(u';', start))) {
        names << (separator == start ? QStringLiteral("Leer") : line.mid(start, separator - start));
        start = separator + 1;
    }
    // A header line need not end with ";": the text after the last separator names the last field.
    if (start < line.size())
        names << line.mid(start);
    return names;
}

QString importLineValue(const QString& line, int n)
{
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const int separator = int(line.indexOf(u';', start));
        if (separator < 0)
            return {};
        start = separator + 1;
    }
    const int end = int(line.indexOf(u';', start));
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

// An article line without its closing ";" is measured as if it had one: 118 + 1 separators and
// 32,765 + 1 characters meet the limits of a closed line.
void checkImportLineLimits(const QString& line, bool articleLine)
{
    const bool closed = line.endsWith(u';');
    const qsizetype separators = line.count(u';');
    const qsizetype maxSeparators = articleLine ? (closed ? 119 : 118) : 99;
    const qsizetype maxLength = articleLine && !closed ? 32765 : 32766;
    if (separators > maxSeparators || line.size() > maxLength)
        throw runtime::RuntimeError::standard(error_numbers::runtime::SubscriptOutOfRange);
}

int highestTextSourcePosition(bool articleLine)
{
    return articleLine ? 119 : 99;
}

} // namespace zv::exchange
