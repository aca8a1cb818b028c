/*
 * Keeps one moment for the whole process, which `jetzt` returns while it is valid; otherwise it
 * reads the system's clock.
 */
#include "platform/runtime/uhr.h"

namespace zv::runtime
{
namespace
{

QDateTime& gestellt()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime jetzt()
{
    return gestellt().isValid() ? gestellt() : QDateTime::currentDateTime();
}

QDate heute()
{
    return jetzt().date();
}

void stelleUhr(const QDateTime& moment)
{
    gestellt() = moment;
}

GestellteUhr::GestellteUhr(const QDateTime& moment) : vorher_(gestellt())
{
    stelleUhr(moment);
}

// Nested objects must end in reverse order, or an older moment comes back.
GestellteUhr::~GestellteUhr()
{
    stelleUhr(vorher_);
}

} // namespace zv::runtime
