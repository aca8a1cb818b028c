#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace zv::test
{

TempFolder::TempFolder()
{
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = file(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file");
    }
    return path;
}

QString TempFolder::copyFolder(const QString& source, const QString& name) const
{
    const QString target = file(name);
    if (!QDir().mkpath(target))
        throw std::runtime_error("cannot create a test folder");
    const QDir from(source);
    for (const QString& entry : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(entry), QDir(target).filePath(entry)))
            throw std::runtime_error("cannot copy a test file");
    }
    return target;
}

} // namespace zv::test
