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

  private:
    QTemporaryDir dir_;
};

} // namespace zv::test
