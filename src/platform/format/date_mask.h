#pragma once

#include "platform/format/mask_tokens.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace zv::format::detail
{

// Writes a date and time with a date mask, in the German settings: d dd (day), ddd dddd (weekday
// "Mo", "Montag"), ddddd (dd.mm.yyyy), m mm (month), mmm mmmm ("Mrz", "März"), y (day of the year),
// yy yyyy (year), h hh (hour), n nn (minute; m and mm right after an hour or before a second are
// minutes too), s ss (second), "/" the date separator ".", ":" the time separator; letters in
// either case; everything else is copied.
QString formatDateMask(const QDate& date, const QTime& time, const QList<MaskToken>& tokens);

} // namespace zv::format::detail
