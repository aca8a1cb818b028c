#include "platform/format/german_names.h"

#include <array>

namespace zv::format
{

namespace
{

const std::array<const char*, 12> monthNames = {"Januar",    "Februar", "März",     "April",
                                                "Mai",       "Juni",    "Juli",     "August",
                                                "September", "Oktober", "November", "Dezember"};
const std::array<const char*, 12> monthAbbreviations = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const std::array<const char*, 7> weekdayNames = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                 "Freitag", "Samstag",  "Sonntag"};
const std::array<const char*, 7> weekdayAbbreviations = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

template <std::size_t N> QString pick(const std::array<const char*, N>& names, int number)
{
    if (number < 1 || number > static_cast<int>(N)) {
        return {};
    }
    return QString::fromUtf8(names[static_cast<std::size_t>(number - 1)]);
}

} // namespace

QString germanMonthName(int month)
{
    return pick(monthNames, month);
}

QString germanMonthAbbreviation(int month)
{
    return pick(monthAbbreviations, month);
}

QString germanWeekdayName(int dayOfWeek)
{
    return pick(weekdayNames, dayOfWeek);
}

QString germanWeekdayAbbreviation(int dayOfWeek)
{
    return pick(weekdayAbbreviations, dayOfWeek);
}

} // namespace zv::format
