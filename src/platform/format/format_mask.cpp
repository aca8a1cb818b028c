#include "platform/format/format_mask.h"

#include "platform/format/conversion_error.h"
#include "platform/format/date_mask.h"
#include "platform/format/date_serial.h"
#include "platform/format/date_text.h"
#include "platform/format/mask_tokens.h"
#include "platform/format/number_mask.h"
#include "platform/format/numeric_text.h"
#include "platform/format/shown_numbers.h"
#include "platform/format/value_text.h"

#include <cmath>

namespace zv::format
{

namespace
{

using detail::DecimalDigits;
using detail::MaskToken;

QString formatNumber(const DecimalDigits& value, const QList<MaskToken>& tokens)
{
    if (!detail::isDateMask(tokens)) {
        return detail::formatNumberMask(value, tokens);
    }
    const auto moment = dateAndTimeOfSerial(value.toDouble());
    if (!moment) {
        throw ConversionError(err::Overflow);
    }
    return detail::formatDateMask(moment->date, moment->time, tokens);
}

QString formatMoment(const QDate& date, const QTime& time, const QList<MaskToken>& tokens)
{
    if (detail::isDateMask(tokens)) {
        return detail::formatDateMask(date, time, tokens);
    }
    return detail::formatNumberMask(DecimalDigits::fromDouble(toDateSerial(date, time)), tokens);
}

} // namespace

QString detail::formatDigits(const DecimalDigits& value, const QString& mask)
{
    if (mask.isEmpty()) {
        return plainNumberText(value);
    }
    return formatNumber(value, tokenizeMask(mask));
}

QString Format(double value, const QString& mask)
{
    if (!std::isfinite(value)) {
        throw ConversionError(err::Overflow);
    }
    if (mask.isEmpty()) {
        return CStr(value);
    }
    return detail::formatDigits(DecimalDigits::fromDouble(value), mask);
}

QString Format(const Decimal& value, const QString& mask)
{
    return detail::formatDigits(value.toDigits(), mask);
}

QString Format(const QDate& date, const QString& mask)
{
    if (!date.isValid()) {
        return {};
    }
    if (mask.isEmpty()) {
        return dateText(date);
    }
    return formatMoment(date, QTime(0, 0), detail::tokenizeMask(mask));
}

QString Format(const QDateTime& moment, const QString& mask)
{
    if (!moment.isValid()) {
        return {};
    }
    if (mask.isEmpty()) {
        return ToText(moment);
    }
    return formatMoment(moment.date(), moment.time(), detail::tokenizeMask(mask));
}

QString Format(const QTime& time, const QString& mask)
{
    if (!time.isValid()) {
        return {};
    }
    return Format(QDateTime(serialZeroDate(), time), mask);
}

QString Format(const QString& text, const QString& mask)
{
    if (text.isEmpty() || mask.isEmpty()) {
        return text;
    }
    const auto tokens = detail::tokenizeMask(mask);
    const auto number = detail::scanNumericText(text);
    const auto moment = number && !detail::isDateMask(tokens) ? std::nullopt : parseDateTime(text);
    if (moment) {
        return formatMoment(moment->date(), moment->time(), tokens);
    }
    if (number && !detail::isDateMask(tokens)) {
        return detail::formatNumberMask(*number, tokens);
    }
    if (number) {
        // A text is never an error: a number that names no date stays as it is.
        const auto serial = dateAndTimeOfSerial(number->toDouble());
        return serial ? detail::formatDateMask(serial->date, serial->time, tokens) : text;
    }
    return text;
}

QString FormatShown(const QVariant& value, const QString& mask)
{
    const detail::ShownNumberMasks shown;
    const int type = value.typeId();
    const bool number = type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
                        type == QMetaType::LongLong || type == QMetaType::UInt ||
                        type == QMetaType::ULongLong || type == qMetaTypeId<Decimal>();
    // A number without a mask is its plain text, in the shown form too.
    return number && mask.isEmpty() ? shownNumberText(Format(value, mask)) : Format(value, mask);
}

QString FormatShown(const QString& text, const QString& mask)
{
    const detail::ShownNumberMasks shown;
    return Format(text, mask);
}

QString Format(const char* text, const QString& mask)
{
    return Format(QString::fromUtf8(text), mask);
}

QString Format(const QVariant& value, const QString& mask)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Format(value.toDouble(), mask);
    case QMetaType::Bool:
        return Format(value.toBool(), mask);
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
        return Format(value.toLongLong(), mask);
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return Format(value.toULongLong(), mask);
    case QMetaType::QDate:
        return Format(value.toDate(), mask);
    case QMetaType::QDateTime:
        return Format(value.toDateTime(), mask);
    case QMetaType::QTime:
        return Format(value.toTime(), mask);
    default:
        break;
    }
    if (value.typeId() == QMetaType::fromType<Decimal>().id()) {
        return Format(value.value<Decimal>(), mask);
    }
    return Format(value.toString(), mask);
}

} // namespace zv::format
