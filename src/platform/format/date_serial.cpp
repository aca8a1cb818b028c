#include "platform/format/date_serial.h"

#include <cmath>

namespace zv::format
{

namespace
{
constexpr double secondsPerDay = 86'400.0;
} // namespace

QDate serialZeroDate()
{
    return QDate(1899, 12, 30);
}

double toDateSerial(const QDate& date, const QTime& time)
{
    const auto days = static_cast<double>(serialZeroDate().daysTo(date));
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / (secondsPerDay * 1000.0) : 0.0;
    return days < 0 ? days - fraction : days + fraction;
}

double toDateSerial(const QDateTime& moment)
{
    return toDateSerial(moment.date(), moment.time());
}

std::optional<DateAndTime> dateAndTimeOfSerial(double serial)
{
    if (!std::isfinite(serial) || std::abs(serial) > 3.0e6) {
        return std::nullopt;
    }
    const double days = std::trunc(serial);
    auto seconds = std::llround(std::abs(serial - days) * secondsPerDay);
    auto wholeDays = static_cast<qint64>(days);
    if (seconds >= 86'400) {
        seconds -= 86'400;
        wholeDays += serial < 0 ? -1 : 1;
    }
    const QDate date = serialZeroDate().addDays(wholeDays);
    if (date < QDate(100, 1, 1) || date > QDate(9999, 12, 31)) {
        return std::nullopt;
    }
    return DateAndTime{date, QTime(0, 0).addSecs(static_cast<int>(seconds))};
}

std::optional<QDateTime> fromDateSerial(double serial)
{
    const auto value = dateAndTimeOfSerial(serial);
    if (!value) {
        return std::nullopt;
    }
    return QDateTime(value->date, value->time);
}

} // namespace zv::format
