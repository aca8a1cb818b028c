#include "platform/foreign/code_page.h"

#include <iconv.h>

namespace zv::foreign
{

namespace
{

bool fillTable(const char* name, std::array<char16_t, 256>& characters)
{
    iconv_t converter = iconv_open("UTF-16LE", name);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char out[8] = {};
        char* inPointer = &in;
        char* outPointer = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1) ||
            outLeft != sizeof out - 2)
            characters[byte] = byte < 128 ? char16_t(byte) : u'\uFFFD';
        else
            characters[byte] =
                char16_t(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
    }
    iconv_close(converter);
    return true;
}

} // namespace

CodePage::CodePage(const char* name)
{
    if (!fillTable(name, characters_))
        fillTable("CP1252", characters_);
}

QString CodePage::decode(const char* bytes, int length) const
{
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i)
        out[i] = QChar(characters_[static_cast<unsigned char>(bytes[i])]);
    return text;
}

CodePage codePageNumbered(int number)
{
    if (number <= 0)
        return CodePage("CP1252");
    if (number == 10000)
        return CodePage("MACINTOSH");
    return CodePage(QByteArray("CP" + QByteArray::number(number)).constData());
}

} // namespace zv::foreign
