#include "exchange/import_text_file.h"

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"

#include <QStringDecoder>
#include <array>

namespace zv::exchange
{

namespace
{

// Windows-1252 as the 8-bit code page of the text files; the bytes 0x80 to 0x9F that it gives
// other letters than Latin-1.
QChar windows1252(unsigned char byte)
{
    static constexpr std::array<char16_t, 32> high{
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

} // namespace

QString readImportLine(QIODevice& file)
{
    QString line;
    char byte = 0;
    while (file.getChar(&byte)) {
        if (byte == '\n')
            break;
        if (byte != '\r')
            line += windows1252(static_cast<unsigned char>(byte));
    }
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
