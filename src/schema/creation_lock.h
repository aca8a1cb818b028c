#pragma once

#include <QString>

namespace zv::schema
{

// A lock held through the operating system on a file beside a file being made: the system lets go
// of it when the program ends in any way, so a lock whose program was killed is simply taken over.
// The lock file is removed when the lock is let go.
class CreationLock
{
  public:
    enum class Result { Taken, HeldByRunningProgram, CannotWrite };

    CreationLock() = default;
    ~CreationLock();
    CreationLock(const CreationLock&) = delete;
    CreationLock& operator=(const CreationLock&) = delete;

    // Takes the lock on `path`, creating the file when it is missing; never waits.
    Result take(const QString& path);

  private:
    QString path_;
    int descriptor_ = -1;
};

} // namespace zv::schema
