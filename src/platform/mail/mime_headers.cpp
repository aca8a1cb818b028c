#include "platform/mail/mime_headers.h"

#include <QMimeDatabase>
#include <QStringList>

namespace zv::mail
{
namespace
{

bool isPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

// The UTF-8 bytes of each character stay inside one encoded-word; 45 bytes give 60 base64
// characters, which keeps each word below the limit of 75.
constexpr qsizetype MaxBytesPerWord = 45;

} // namespace

QByteArray headerText(const QString& text)
{
    if (isPlainAscii(text) && !text.contains(QLatin1String("=?"))) {
        return text.toLatin1();
    }
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        if (chunk.size() + character.size() > MaxBytesPerWord) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty() || words.isEmpty()) {
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    }
    return words.join(' ');
}

QByteArray attachmentType(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name().toLatin1() : QByteArray("application/octet-stream");
}

QByteArray attachmentDisposition(const QString& fileName)
{
    if (isPlainAscii(fileName) && !fileName.contains(QLatin1Char('"')) &&
        !fileName.contains(QLatin1Char('\\'))) {
        return "attachment; filename=\"" + fileName.toLatin1() + "\"";
    }
    return "attachment; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
}

QByteArray addressText(const QString& address)
{
    QString cleaned;
    for (const QChar c : address) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) {
            cleaned += c;
        }
    }
    return cleaned.trimmed().toUtf8();
}

} // namespace zv::mail
