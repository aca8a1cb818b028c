#include "platform/runtime/text_file.h"
#include "platform/runtime/windows1252.h"

#include "platform/runtime/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

namespace zv::runtime
{
namespace
{

constexpr auto windows1252 = "windows-1252";

// The byte of every character above 127 that Windows-1252 holds, taken from the decoder.
const QHash<char16_t, char>& windows1252Bytes()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> bytes;
        for (int b = 0x80; b <= 0xff; ++b) {
            const char byte = static_cast<char>(b);
            QStringDecoder decoder(windows1252);
            const QString decoded = decoder.decode(QByteArray(1, byte));
            if (decoded.size() == 1 && !decoder.hasError()) {
                bytes.insert(decoded.at(0).unicode(), byte);
            }
        }
        return bytes;
    }();
    return table;
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
    }
    QStringDecoder ansi(windows1252);
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        return text.toUtf8();
    }
    const auto& bytesOf = windows1252Bytes();
    // At most one byte per UTF-16 unit, written in place and cut to the length used.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const QChar* in = text.constData();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
            continue;
        }
        const auto found = bytesOf.constFind(c);
        *out++ = found == bytesOf.constEnd() ? '?' : *found;
        if (QChar::isHighSurrogate(c) && i + 1 < length && in[i + 1].isLowSurrogate()) {
            ++i; // one character outside the encoding, one "?"
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

int windows1252Byte(char16_t c)
{
    if (c < 0x80) {
        return c;
    }
    const auto& bytesOf = windows1252Bytes();
    const auto found = bytesOf.constFind(c);
    return found == bytesOf.constEnd() ? -1 : static_cast<unsigned char>(*found);
}

qsizetype charactersOutsideWindows1252(QStringView text)
{
    qsizetype outside = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || windows1252Byte(c) >= 0)
            continue;
        ++outside;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return outside;
}

QChar windows1252Char(unsigned char byte)
{
    static const auto characters = [] {
        std::array<QChar, 256> table{};
        for (int b = 0; b < 0x80; ++b) {
            table[b] = QChar(b);
        }
        for (int b = 0x80; b <= 0xff; ++b) {
            table[b] = QChar::ReplacementCharacter;
        }
        const auto& bytesOf = windows1252Bytes();
        for (auto it = bytesOf.cbegin(); it != bytesOf.cend(); ++it) {
            table[static_cast<unsigned char>(it.value())] = QChar(it.key());
        }
        return table;
    }();
    return characters[byte];
}

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw RuntimeError::standard(runtime_err::PathFileAccessError);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError::standard(runtime_err::DeviceIoError);
    }
    return decodeText(bytes);
}

void writeTextFile(const QString& path, const QString& text, TextEncoding encoding)
{
    TextFileWriter file(path, encoding);
    file.write(text);
    file.commit();
}

TextFileWriter::TextFileWriter(const QString& path, TextEncoding encoding) : file_(path), encoding_(encoding)
{
    if (!file_.open(QIODevice::WriteOnly)) {
        throw RuntimeError::standard(runtime_err::PathFileAccessError);
    }
}

void TextFileWriter::write(const QString& text)
{
    piece_ += text;
    // A piece ends between two characters, never inside a surrogate pair.
    constexpr qsizetype pieceSize = 1 << 16;
    if (piece_.size() >= pieceSize && !piece_.back().isHighSurrogate()) {
        writePiece();
    }
}

void TextFileWriter::writePiece()
{
    const QByteArray bytes = encodeText(piece_, encoding_);
    if (file_.write(bytes) != bytes.size()) {
        throw RuntimeError::standard(runtime_err::DeviceIoError);
    }
    piece_.clear();
}

void TextFileWriter::commit()
{
    writePiece();
    if (!file_.commit()) {
        throw RuntimeError::standard(runtime_err::DeviceIoError);
    }
}

} // namespace zv::runtime
