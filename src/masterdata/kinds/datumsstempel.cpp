#include "masterdata/kinds/datumsstempel.h"

#include "platform/format/date_text.h"

#include <QDateTime>
#include <array>

namespace zv
{

QString datumsLabel(const QString& vorspann, const QVariant& zeitpunkt)
{
    if (!zeitpunkt.isValid() || zeitpunkt.isNull()) {
        return {};
    }
    const QDateTime moment = zeitpunkt.toDateTime();
    const QTime zeit = moment.time();
    // Built in one piece: a window shows two of these for every record it steps to.
    const auto zweiStellen = [](int wert) {
        return std::array{QChar(char16_t(u'0' + wert / 10 % 10)), QChar(char16_t(u'0' + wert % 10))};
    };
    const auto stunde = zweiStellen(zeit.hour());
    const auto minute = zweiStellen(zeit.minute());
    const QString datum = format::dateText(moment.date());
    QString text;
    text.reserve(vorspann.size() + datum.size() + 6);
    text.append(vorspann).append(datum).append(QLatin1Char('/'));
    text.append(stunde.data(), 2).append(QLatin1Char(':')).append(minute.data(), 2);
    return text;
}

} // namespace zv
