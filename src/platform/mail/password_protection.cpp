#include "platform/mail/password_protection.h"

#include "platform/runtime/runtime_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

namespace zv::mail
{
namespace
{

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// Binds a protected value to its use: a value cut from another place does not decrypt here.
constexpr unsigned char Purpose[] = "SMTP_Tabelle.Passwort";

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

[[noreturn]] void keyFileFailure()
{
    throw runtime::RuntimeError(runtime::runtime_err::PathFileAccessError,
                                QStringLiteral("Der Schlüssel des SMTP-Passworts ist nicht zugänglich: ") +
                                    passwordKeyFile());
}

std::optional<QByteArray> readKey()
{
    QFile file(passwordKeyFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray key = file.readAll();
    if (key.size() != KeySize)
        return std::nullopt;
    return key;
}

// Writes a new key with owner-only rights; a key that another process wrote meanwhile wins.
QByteArray createKey()
{
    const QString path = passwordKeyFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        keyFileFailure();
    QByteArray key(KeySize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), KeySize) != 1)
        keyFileFailure();
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) {
            if (auto existing = readKey())
                return *existing;
        }
        keyFileFailure();
    }
    const bool written = ::write(fd, key.constData(), KeySize) == KeySize;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        QFile::remove(path);
        keyFileFailure();
    }
    return key;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

std::optional<QByteArray> encrypt(const QByteArray& key, const QByteArray& plain)
{
    QByteArray nonce(NonceSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), NonceSize) != 1)
        return std::nullopt;
    Cipher context(EVP_CIPHER_CTX_new());
    QByteArray sealed(plain.size(), Qt::Uninitialized);
    QByteArray tag(TagSize, Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Purpose, sizeof Purpose - 1) != 1 ||
        EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(sealed.data()), &length,
                          bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(sealed.data()) + length,
                            &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        return std::nullopt;
    return nonce + sealed + tag;
}

std::optional<QByteArray> decrypt(const QByteArray& key, const QByteArray& packed)
{
    if (packed.size() < NonceSize + TagSize)
        return std::nullopt;
    const QByteArray nonce = packed.left(NonceSize);
    const QByteArray sealed = packed.mid(NonceSize, packed.size() - NonceSize - TagSize);
    QByteArray tag = packed.right(TagSize);
    Cipher context(EVP_CIPHER_CTX_new());
    QByteArray plain(sealed.size(), Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Purpose, sizeof Purpose - 1) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          bytes(sealed), static_cast<int>(sealed.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length,
                            &finalLength) != 1)
        return std::nullopt;
    return plain;
}

} // namespace

QString passwordKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zorbel-Vendrak/smtp-schluessel");
}

QString protectPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    const std::optional<QByteArray> existing = readKey();
    const QByteArray key = existing ? *existing : createKey();
    const std::optional<QByteArray> packed = encrypt(key, password.toUtf8());
    if (!packed)
        keyFileFailure();
    return ProtectedPrefix + QString::fromLatin1(packed->toBase64());
}

bool isProtectedPassword(const QString& stored)
{
    return stored.startsWith(ProtectedPrefix);
}

std::optional<QString> revealPassword(const QString& stored)
{
    if (!isProtectedPassword(stored))
        return stored;
    const std::optional<QByteArray> key = readKey();
    if (!key)
        return std::nullopt;
    const QByteArray packed = QByteArray::fromBase64(stored.mid(ProtectedPrefix.size()).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> plain = decrypt(*key, packed);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

} // namespace zv::mail
