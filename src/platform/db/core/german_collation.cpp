#include "platform/db/core/german_collation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zv::db
{

namespace
{

// Up to two folded units per character; a unit is an ASCII lower-case letter for the letters we
// know and the code point itself for everything else.
struct Folded {
    char32_t first;
    char32_t second; // 0: none
};

constexpr char32_t kFoldTableStart = 0xC0;
constexpr char32_t kFoldTableEnd = 0x180; // Latin-1 letters and Latin Extended-A

// Base letters of U+00C0..U+017F, one entry per code point: one or two letters, or "" to keep
// the character as it is (× and ÷).
constexpr std::array<const char*, kFoldTableEnd - kFoldTableStart> kLatinBase = {
    // U+00C0 ÀÁÂÃÄÅÆÇ ÈÉÊË ÌÍÎÏ
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00D0 ÐÑÒÓÔÕÖ× ØÙÚÛ ÜÝÞß
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "ss",
    // U+00E0 àáâãäåæç èéêë ìíîï
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00F0 ðñòóôõö÷ øùúû üýþÿ
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "y",
    // U+0100 ĀāĂăĄąĆć ĈĉĊċČčĎď
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "d",
    "d",
    // U+0110 ĐđĒēĔĕĖė ĘęĚěĜĝĞğ
    "d",
    "d",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "g",
    "g",
    "g",
    "g",
    // U+0120 ĠġĢģĤĥĦħ ĨĩĪīĬĭĮį
    "g",
    "g",
    "g",
    "g",
    "h",
    "h",
    "h",
    "h",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    // U+0130 İıĲĳĴĵĶķ ĸĹĺĻļĽľĿ
    "i",
    "i",
    "ij",
    "ij",
    "j",
    "j",
    "k",
    "k",
    "k",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    // U+0140 ŀŁłŃńŅņŇ ňŉŊŋŌōŎŏ
    "l",
    "l",
    "l",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "o",
    "o",
    "o",
    "o",
    // U+0150 ŐőŒœŔŕŖŗ ŘřŚśŜŝŞş
    "o",
    "o",
    "oe",
    "oe",
    "r",
    "r",
    "r",
    "r",
    "r",
    "r",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    // U+0160 ŠšŢţŤťŦŧ ŨũŪūŬŭŮů
    "s",
    "s",
    "t",
    "t",
    "t",
    "t",
    "t",
    "t",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    // U+0170 ŰűŲųŴŵŶŷ ŸŹźŻżŽžſ
    "u",
    "u",
    "u",
    "u",
    "w",
    "w",
    "y",
    "y",
    "y",
    "z",
    "z",
    "z",
    "z",
    "z",
    "z",
    "s",
};

constexpr std::array<unsigned char, 128> makeAsciiFold()
{
    std::array<unsigned char, 128> table{};
    for (int c = 0; c < 128; ++c)
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return table;
}
constexpr std::array<unsigned char, 128> kAsciiFold = makeAsciiFold();

Folded foldCodePoint(char32_t c)
{
    if (c < 0x80)
        return {kAsciiFold[c], 0};
    if (c >= kFoldTableStart && c < kFoldTableEnd) {
        const char* base = kLatinBase[c - kFoldTableStart];
        if (base[0] != '\0')
            return {static_cast<char32_t>(base[0]), static_cast<char32_t>(base[1])};
    }
    if (c == 0x1E9E) // capital sharp s
        return {'s', 's'};
    return {c, 0};
}

// Reads code points from UTF-8 bytes; a byte that starts no valid sequence counts as Latin-1.
class Utf8Reader
{
  public:
    Utf8Reader(const unsigned char* data, int size) : p_(data), end_(data + size) {}
    bool atEnd() const { return p_ >= end_; }
    // ASCII fast path: the next byte when it is ASCII, else -1.
    int peekAscii() const { return *p_ < 0x80 ? *p_ : -1; }
    void skip() { ++p_; }
    char32_t next()
    {
        const unsigned char lead = *p_;
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (extra == 0 || end_ - p_ <= extra) {
            ++p_;
            return lead;
        }
        char32_t c = lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) {
            if ((p_[i] & 0xC0) != 0x80) {
                ++p_;
                return lead;
            }
            c = (c << 6) | (p_[i] & 0x3F);
        }
        p_ += extra + 1;
        return c;
    }

  private:
    const unsigned char* p_;
    const unsigned char* end_;
};

// Reads code points from UTF-16.
class Utf16Reader
{
  public:
    explicit Utf16Reader(const QString& text)
        : p_(reinterpret_cast<const char16_t*>(text.constData())), end_(p_ + text.size())
    {
    }
    bool atEnd() const { return p_ >= end_; }
    int peekAscii() const { return *p_ < 0x80 ? *p_ : -1; }
    void skip() { ++p_; }
    char32_t next()
    {
        const char16_t c = *p_++;
        if (QChar::isHighSurrogate(c) && p_ < end_ && QChar::isLowSurrogate(*p_))
            return QChar::surrogateToUcs4(c, *p_++);
        return c;
    }

  private:
    const char16_t* p_;
    const char16_t* end_;
};

// Yields the folded units of a text one by one.
template <typename Reader> class FoldedStream
{
  public:
    explicit FoldedStream(Reader reader) : reader_(reader) {}
    bool atEnd() const { return pending_ == 0 && reader_.atEnd(); }
    // Both streams ASCII at this point: compare without folding tables for the rest.
    int peekAscii() const { return pending_ == 0 && !reader_.atEnd() ? reader_.peekAscii() : -1; }
    void skip() { reader_.skip(); }
    char32_t next()
    {
        if (pending_ != 0) {
            const char32_t unit = pending_;
            pending_ = 0;
            return unit;
        }
        const Folded folded = foldCodePoint(reader_.next());
        pending_ = folded.second;
        return folded.first;
    }

  private:
    Reader reader_;
    char32_t pending_ = 0;
};

template <typename Reader> int compareFolded(FoldedStream<Reader> a, FoldedStream<Reader> b)
{
    for (;;) {
        // ASCII on both sides: one table look-up per byte.
        int ca = a.peekAscii();
        int cb = b.peekAscii();
        while (ca >= 0 && cb >= 0) {
            const int fa = kAsciiFold[ca];
            const int fb = kAsciiFold[cb];
            if (fa != fb)
                return fa < fb ? -1 : 1;
            a.skip();
            b.skip();
            ca = a.peekAscii();
            cb = b.peekAscii();
        }
        if (a.atEnd() || b.atEnd())
            return a.atEnd() ? (b.atEnd() ? 0 : -1) : 1;
        const char32_t ua = a.next();
        const char32_t ub = b.next();
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
}

} // namespace

int germanCompareUtf8(const char* a, int sizeA, const char* b, int sizeB)
{
    // Fast path: the leading bytes that are equal, or ASCII letters equal but for case.
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    const int common = std::min(sizeA, sizeB);
    int i = 0;
    for (; i < common; ++i) {
        if (x[i] == y[i])
            continue;
        if ((x[i] | y[i]) >= 0x80)
            break;
        const int fx = kAsciiFold[x[i]];
        const int fy = kAsciiFold[y[i]];
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    while (i > 0 && x[i - 1] >= 0x80) // back to the first byte of the character
        --i;
    return compareFolded(FoldedStream(Utf8Reader(x + i, sizeA - i)),
                         FoldedStream(Utf8Reader(y + i, sizeB - i)));
}

int germanCompare(const QString& a, const QString& b)
{
    return compareFolded(FoldedStream(Utf16Reader(a)), FoldedStream(Utf16Reader(b)));
}

QString germanFold(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    FoldedStream stream{Utf16Reader(text)};
    while (!stream.atEnd()) {
        const char32_t unit = stream.next();
        if (QChar::requiresSurrogates(unit)) {
            folded += QChar(QChar::highSurrogate(unit));
            folded += QChar(QChar::lowSurrogate(unit));
        } else {
            folded += QChar(static_cast<char16_t>(unit));
        }
    }
    return folded;
}

int germanCollate(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    return germanCompareUtf8(static_cast<const char*>(a), sizeA, static_cast<const char*>(b), sizeB);
}

} // namespace zv::db
