#pragma once

#include <QString>

namespace zv::format
{

// German names as the regional settings give them to the date formats.
// month 1..12: "Januar" .. "Dezember"; abbreviated "Jan", "Feb", "Mrz", ... "Dez".
QString germanMonthName(int month);
QString germanMonthAbbreviation(int month);
// dayOfWeek 1..7 (Monday .. Sunday, as QDate counts): "Montag" .. "Sonntag"; abbreviated "Mo" .. "So".
QString germanWeekdayName(int dayOfWeek);
QString germanWeekdayAbbreviation(int dayOfWeek);

} // namespace zv::format
