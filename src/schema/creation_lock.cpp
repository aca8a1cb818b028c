#include "schema/creation_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::schema
{
namespace
{

bool sameFile(int descriptor, const QByteArray& path)
{
    struct stat held {
    };
    struct stat named {
    };
    return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

CreationLock::~CreationLock()
{
    if (descriptor_ < 0)
        return;
    // Removed while still held, so no other program locks the name that is going away.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(descriptor_);
}

CreationLock::Result CreationLock::take(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0)
            return Result::CannotWrite;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EWOULDBLOCK ? Result::HeldByRunningProgram : Result::CannotWrite;
        }
        if (sameFile(descriptor, name)) {
            path_ = path;
            descriptor_ = descriptor;
            return Result::Taken;
        }
        // The program that held it let go and removed the file meanwhile: lock the name anew.
        ::close(descriptor);
    }
}

} // namespace zv::schema
