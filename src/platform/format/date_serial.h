#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace zv::format
{

// The runtime's date values as numbers: whole days since 30.12.1899 plus the time of day as a
// fraction (1,5 is 31.12.1899 12:00; -1,25 is 29.12.1899 06:00, the fraction counting forward
// from the day). Dates run from 01.01.0100 to 31.12.9999; times are whole seconds.
double toDateSerial(const QDate& date, const QTime& time = QTime(0, 0));
double toDateSerial(const QDateTime& moment);

struct DateAndTime {
    QDate date;
    QTime time;
};
// Nothing when the number lies outside the runtime's date range or is not finite.
std::optional<DateAndTime> dateAndTimeOfSerial(double serial);
std::optional<QDateTime> fromDateSerial(double serial);

// The date of a time-only value (a time of day alone has this date): 30.12.1899.
QDate serialZeroDate();

} // namespace zv::format
