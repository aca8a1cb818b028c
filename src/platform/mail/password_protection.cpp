#include "platform/mail/password_protection.h"

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/shared_library.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::mail
{
namespace
{

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// How long a save waits for another program's save of the key before it goes on without removing
// the new keys left beside the key file (that save removed them as it began).
constexpr int SaveLockWaitMs = 1000;
constexpr int SaveLockStepMs = 10;
// Binds a protected value to its use: a value cut from another place does not decrypt here.
constexpr unsigned char Purpose[] = "SMTP_Tabelle.Passwort";

// OpenSSL's cipher and random functions, loaded when a password is first protected or read
// rather than at the program's start, which would otherwise bind its thousands of symbols.
struct CryptoFunctions {
    decltype(&EVP_CIPHER_CTX_ctrl) cipherControl;
    decltype(&EVP_CIPHER_CTX_free) cipherFree;
    decltype(&EVP_CIPHER_CTX_new) cipherNew;
    decltype(&EVP_DecryptFinal_ex) decryptFinal;
    decltype(&EVP_DecryptInit_ex) decryptInit;
    decltype(&EVP_DecryptUpdate) decryptUpdate;
    decltype(&EVP_EncryptFinal_ex) encryptFinal;
    decltype(&EVP_EncryptInit_ex) encryptInit;
    decltype(&EVP_EncryptUpdate) encryptUpdate;
    decltype(&EVP_aes_256_gcm) aes256Gcm;
    decltype(&RAND_bytes) randomBytes;
};

const CryptoFunctions& crypto()
{
    static const CryptoFunctions functions = [] {
        static const runtime::SharedLibrary library("libcrypto.so.3");
        return CryptoFunctions{
            ZV_SHARED_FUNCTION(library, EVP_CIPHER_CTX_ctrl),
            ZV_SHARED_FUNCTION(library, EVP_CIPHER_CTX_free),
            ZV_SHARED_FUNCTION(library, EVP_CIPHER_CTX_new),
            ZV_SHARED_FUNCTION(library, EVP_DecryptFinal_ex),
            ZV_SHARED_FUNCTION(library, EVP_DecryptInit_ex),
            ZV_SHARED_FUNCTION(library, EVP_DecryptUpdate),
            ZV_SHARED_FUNCTION(library, EVP_EncryptFinal_ex),
            ZV_SHARED_FUNCTION(library, EVP_EncryptInit_ex),
            ZV_SHARED_FUNCTION(library, EVP_EncryptUpdate),
            ZV_SHARED_FUNCTION(library, EVP_aes_256_gcm),
            ZV_SHARED_FUNCTION(library, RAND_bytes),
        };
    }();
    return functions;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { crypto().cipherFree(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

[[noreturn]] void keyFileFailure()
{
    throw runtime::RuntimeError(runtime::runtime_err::PathFileAccessError,
                                QStringLiteral("Der Schlüssel des SMTP-Passworts ist nicht zugänglich: ") +
                                    passwordKeyFile());
}

// The key file as found: missing, damaged (unreadable, empty or cut short, as a creation that was
// killed leaves it) or usable.
struct StoredKey {
    enum class State { Missing, Damaged, Usable } state;
    QByteArray key;
};

// The key file as found. A key that others may read (a copy restored with its rights lost, say) is
// made the user's alone again (0600) before it is used; one whose rights cannot be set counts as
// damaged and is replaced by the next protection.
StoredKey readKey()
{
    QFile file(passwordKeyFile());
    if (!file.exists())
        return {StoredKey::State::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {StoredKey::State::Damaged, {}};
    struct stat info {
    };
    if (::fstat(file.handle(), &info) != 0 ||
        ((info.st_mode & 0077) != 0 && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0))
        return {StoredKey::State::Damaged, {}};
    QByteArray key = file.read(KeySize + 1);
    if (key.size() != KeySize)
        return {StoredKey::State::Damaged, {}};
    return {StoredKey::State::Usable, key};
}

// The lock every save of the key holds ("smtp-schluessel.lock" beside the key file, locked through
// the system, which lets go of it when its program ends in any way): while nobody holds it, a new
// key beside the key file is one that a stopped save left.
class KeySaveLock
{
  public:
    KeySaveLock()
    {
        const QString path = passwordKeyFile() + QStringLiteral(".lock");
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return;
        descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor_ < 0)
            return;
        for (int waited = 0; ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0; waited += SaveLockStepMs) {
            if (errno != EWOULDBLOCK || waited >= SaveLockWaitMs) {
                ::close(descriptor_);
                descriptor_ = -1;
                return;
            }
            ::usleep(SaveLockStepMs * 1000);
        }
    }
    ~KeySaveLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    KeySaveLock(const KeySaveLock&) = delete;
    KeySaveLock& operator=(const KeySaveLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

  private:
    int descriptor_ = -1;
};

// A new key is written beside the key file under the key file's name, this mark and six letters or
// digits that mkostemp chooses ("smtp-schluessel.neu-a1B2c3"): a name no user gives a copy of the key.
constexpr char NewKeyMark[] = ".neu-";

// Removes the new keys that saves stopped before they were named left beside the key file, by the
// exact pattern of their names, so that a file the user named ("smtp-schluessel.backup") stays; only
// while the save lock is held, so no other save is in hand.
void removeStrayKeys(const KeySaveLock& lock)
{
    if (!lock.held())
        return;
    const QFileInfo keyFile(passwordKeyFile());
    const QRegularExpression newKey(
        QLatin1Char('^') + QRegularExpression::escape(keyFile.fileName() + QLatin1String(NewKeyMark)) +
        QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDir folder = keyFile.absoluteDir();
    for (const QFileInfo& stray :
         folder.entryInfoList({keyFile.fileName() + QLatin1String(NewKeyMark) + QStringLiteral("??????")},
                              QDir::Files | QDir::Hidden | QDir::System)) {
        if (!stray.isSymLink() && newKey.match(stray.fileName()).hasMatch())
            QFile::remove(stray.absoluteFilePath());
    }
}

// Makes a rename in `folder` survive a power loss.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// A new key with owner-only rights in a file of its own beside the key file, on the disk before it
// is named: the key file is either whole or absent, whenever the program is stopped.
QByteArray writtenKeyBeside(const QString& path, QByteArray& temporary)
{
    QByteArray key(KeySize, Qt::Uninitialized);
    if (crypto().randomBytes(reinterpret_cast<unsigned char*>(key.data()), KeySize) != 1)
        keyFileFailure();
    temporary = QFile::encodeName(path) + NewKeyMark + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // owner-only rights
    if (fd < 0)
        keyFileFailure();
    const bool written = ::write(fd, key.constData(), KeySize) == KeySize && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        keyFileFailure();
    }
    return key;
}

// Puts a new key in place of a missing or damaged one. A missing key is only added, so a key that
// another program put there meanwhile wins; a damaged key is replaced.
QByteArray createKey(StoredKey::State found)
{
    const QString path = passwordKeyFile();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        keyFileFailure();
    QByteArray temporary;
    const QByteArray key = writtenKeyBeside(path, temporary);
    const QByteArray native = QFile::encodeName(path);
    if (found == StoredKey::State::Damaged) {
        if (::rename(temporary.constData(), native.constData()) != 0) {
            ::unlink(temporary.constData());
            keyFileFailure();
        }
        syncFolder(folder);
        return key;
    }
    const bool linked = ::link(temporary.constData(), native.constData()) == 0;
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (linked) {
        syncFolder(folder);
        return key;
    }
    if (linkError == EEXIST) {
        const StoredKey other = readKey();
        if (other.state == StoredKey::State::Usable)
            return other.key;
    }
    keyFileFailure();
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

std::optional<QByteArray> encrypt(const QByteArray& key, const QByteArray& plain)
{
    QByteArray nonce(NonceSize, Qt::Uninitialized);
    if (crypto().randomBytes(reinterpret_cast<unsigned char*>(nonce.data()), NonceSize) != 1)
        return std::nullopt;
    Cipher context(crypto().cipherNew());
    QByteArray sealed(plain.size(), Qt::Uninitialized);
    QByteArray tag(TagSize, Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;
    if (!context ||
        crypto().encryptInit(context.get(), crypto().aes256Gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        crypto().encryptUpdate(context.get(), nullptr, &length, Purpose, sizeof Purpose - 1) != 1 ||
        crypto().encryptUpdate(context.get(), reinterpret_cast<unsigned char*>(sealed.data()), &length,
                               bytes(plain), static_cast<int>(plain.size())) != 1 ||
        crypto().encryptFinal(context.get(), reinterpret_cast<unsigned char*>(sealed.data()) + length,
                              &finalLength) != 1 ||
        crypto().cipherControl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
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
    Cipher context(crypto().cipherNew());
    QByteArray plain(sealed.size(), Qt::Uninitialized);
    int length = 0;
    int finalLength = 0;
    if (!context ||
        crypto().decryptInit(context.get(), crypto().aes256Gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        crypto().decryptUpdate(context.get(), nullptr, &length, Purpose, sizeof Purpose - 1) != 1 ||
        crypto().decryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                               bytes(sealed), static_cast<int>(sealed.size())) != 1 ||
        crypto().cipherControl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        crypto().decryptFinal(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length,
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
    const KeySaveLock lock;
    removeStrayKeys(lock);
    const StoredKey existing = readKey();
    const QByteArray key =
        existing.state == StoredKey::State::Usable ? existing.key : createKey(existing.state);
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
    const StoredKey key = readKey();
    if (key.state != StoredKey::State::Usable)
        return std::nullopt;
    const QByteArray packed = QByteArray::fromBase64(stored.mid(ProtectedPrefix.size()).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> plain = decrypt(key.key, packed);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

bool passwordMustBeTypedAgain(const QString& stored)
{
    return isProtectedPassword(stored) && !revealPassword(stored);
}

} // namespace zv::mail
