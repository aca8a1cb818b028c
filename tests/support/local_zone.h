#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace zv::test
{

// The process's local time zone set to `zone` (a name of the zone database) for the object's life,
// and the zone before it (or none) given back at its end.
class LocalZone
{
  public:
    explicit LocalZone(const char* zone) : before_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (before_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before_);
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

  private:
    QByteArray before_;
};

} // namespace zv::test
