#include "platform/db/core/date_text.h"

#include <QDate>
#include <QTime>

namespace zv::db::detail
{

bool writeDateText(const QVariant& value, char* out)
{
    // No QDateTime is built here: each one asks the time-zone files, which is slow in loops.
    QDate date;
    QTime time(0, 0);
    switch (value.typeId()) {
    case QMetaType::QDate:
        date = value.toDate();
        break;
    case QMetaType::QTime:
        date = QDate(1899, 12, 30);
        time = value.toTime();
        break;
    default: {
        const QDateTime moment = value.toDateTime();
        date = moment.date();
        time = moment.time();
        break;
    }
    }
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day); // each of year(), month() and day() works the date out anew
    if (!date.isValid() || !time.isValid() || year < 1 || year > 9999)
        return false;
    const auto put = [out](int at, int number, int digits) {
        for (int i = at + digits - 1; i >= at; --i, number /= 10)
            out[i] = char('0' + number % 10);
    };
    put(0, year, 4);
    out[4] = '-';
    put(5, month, 2);
    out[7] = '-';
    put(8, day, 2);
    out[10] = ' ';
    put(11, time.hour(), 2);
    out[13] = ':';
    put(14, time.minute(), 2);
    out[16] = ':';
    put(17, time.second(), 2);
    return true;
}

QByteArray dateText(const QVariant& value)
{
    QByteArray text(kDateTextSize, Qt::Uninitialized);
    if (!writeDateText(value, text.data()))
        return {};
    return text;
}

namespace
{

bool readNumber(const char* text, int from, int digits, int& out)
{
    out = 0;
    for (int i = from; i < from + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

QDateTime parseDateText(const char* text, int size)
{
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (size != 10 && size != 19)
        return {};
    if (!readNumber(text, 0, 4, year) || text[4] != '-' || !readNumber(text, 5, 2, month) || text[7] != '-' ||
        !readNumber(text, 8, 2, day))
        return {};
    if (size == 19 &&
        (text[10] != ' ' || !readNumber(text, 11, 2, hour) || text[13] != ':' ||
         !readNumber(text, 14, 2, minute) || text[16] != ':' || !readNumber(text, 17, 2, second)))
        return {};
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    // A stored date is a wall-clock time without a zone: kept as it is, not converted through the
    // local zone (which costs a look at the time-zone file per value and moves the times of the
    // hour skipped when summer time starts).
    return QDateTime(date, time, Qt::UTC);
}

} // namespace zv::db::detail
