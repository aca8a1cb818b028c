#include "platform/format/value_text.h"

#include "platform/format/date_serial.h"
#include "platform/format/date_text.h"
#include "platform/format/decimal.h"
#include "platform/format/numeric_text.h"

namespace zv::format
{

QString ToText(const QDateTime& moment)
{
    if (!moment.isValid()) {
        return {};
    }
    const QString time = moment.time().toString(u"HH:mm:ss");
    if (moment.date() == serialZeroDate()) {
        return time;
    }
    if (moment.time() == QTime(0, 0)) {
        return dateText(moment.date());
    }
    return dateText(moment.date()) + u' ' + time;
}

QString ToText(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return CStr(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return ToText(value.toDateTime());
    case QMetaType::QTime:
        return ToText(QDateTime(serialZeroDate(), value.toTime()));
    default:
        break;
    }
    if (value.typeId() == QMetaType::fromType<Decimal>().id()) {
        return value.value<Decimal>().toText();
    }
    return value.toString(); // texts and whole numbers
}

QString BlankControlCharacters(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 32 && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace zv::format
