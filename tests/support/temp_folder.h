#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zv::test
{

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder
{
  public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes to a file in the folder and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    // Copies the files of `source` into the subfolder `name` and returns its path. Tests that print
    // beside the shipped layouts work on such a copy: a print writes and removes its preview file
    // beside its layout, where another test program may be printing the same layout at the time.
    QString copyFolder(const QString& source, const QString& name) const;

  private:
    QTemporaryDir dir_;
};

} // namespace zv::test
