#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace zv::foreign
{

// A single-byte code page (Windows-1252, the DOS pages 437 and 850, ...) as a table of its 256
// characters, so that a reader turns the bytes of a field into text without a call per byte.
class CodePage
{
  public:
    // `name` as iconv spells it ("CP1252", "CP850"); an unknown name gives Windows-1252.
    explicit CodePage(const char* name = "CP1252");
    QString decode(const char* bytes, int length) const;
    QString decode(const QByteArray& bytes) const { return decode(bytes.constData(), int(bytes.size())); }

  private:
    std::array<char16_t, 256> characters_{};
};

// The code page of a Windows or DOS code page number (1252, 850, 437 ...); 0 gives Windows-1252.
CodePage codePageNumbered(int number);

} // namespace zv::foreign
