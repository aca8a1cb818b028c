#include "platform/db/date_text.h"

#include <QDate>
#include <QTime>

namespace zv::db::detail
{

QByteArray dateText(const QVariant& value)
{
    QDateTime moment;
    switch (value.typeId()) {
    case QMetaType::QDate:
        moment = QDateTime(value.toDate(), QTime(0, 0));
        break;
    case QMetaType::QTime:
        moment = QDateTime(QDate(1899, 12, 30), value.toTime());
        break;
    default:
        moment = value.toDateTime();
        break;
    }
    if (!moment.isValid())
        return {};
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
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
    return QDateTime(date, time);
}

} // namespace zv::db::detail
