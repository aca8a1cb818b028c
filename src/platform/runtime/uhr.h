#pragma once

#include <QDate>
#include <QDateTime>

// The program's clock: every window and run that reads today's date or the time reads it here. It
// follows the system's clock unless a day and time are set for it (the manual's pictures, tests),
// so that what a window shows of today does not depend on the day it is opened.
namespace zv::runtime
{

// Now, by the system's clock or as set.
QDateTime jetzt();
// Today's date, the day of `jetzt()`.
QDate heute();
// Makes the clock stand at `moment`; an invalid one gives the system's clock back.
void stelleUhr(const QDateTime& moment);

// Sets the clock for its lifetime and gives back the one before it.
class GestellteUhr
{
  public:
    explicit GestellteUhr(const QDateTime& moment);
    ~GestellteUhr();
    GestellteUhr(const GestellteUhr&) = delete;
    GestellteUhr& operator=(const GestellteUhr&) = delete;

  private:
    QDateTime vorher_;
};

} // namespace zv::runtime
