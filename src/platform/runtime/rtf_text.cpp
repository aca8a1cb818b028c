#include "platform/runtime/rtf_text.h"

#include "platform/runtime/windows1252.h"

namespace zv::runtime
{

QByteArray rtfEscape(const QString& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n' || u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 32) {
            continue;
        } else if (u < 128) {
            out += char(u);
        } else if (const int byte = windows1252Byte(u); byte >= 0) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            // RTF takes \u as a signed 16-bit number; a surrogate pair is two of them.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace zv::runtime
