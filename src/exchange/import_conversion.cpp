#include "exchange/import_conversion.h"

#include "platform/format/date_text.h"
#include "platform/format/format_mask.h"
#include "platform/format/numeric_text.h"
#include "platform/format/value_text.h"
#include "platform/runtime/numbered_error.h"

#include <QDateTime>
#include <cmath>

namespace zv::exchange
{

namespace
{

ConvertedValue cutText(const QString& text, int size)
{
    if (size > 0 && text.size() > size)
        return {text.left(size), false, ValueChange::Cut};
    return {text.isEmpty() ? QVariant() : QVariant(text)};
}

ConvertedValue emptied()
{
    return {QVariant(), false, ValueChange::Emptied};
}

ConvertedValue dateValue(const QString& text)
{
    const QString day = text.size() >= 11 ? text.left(10) : text;
    const std::optional<QDate> date = format::parseDate(day);
    if (!date || !date->isValid())
        return emptied();
    // A wall-clock day, as the firm database keeps its dates: not put through the local zone, which
    // costs a look at the time-zone file for every value and has no midnight on the day some zones
    // start their summer time.
    return {QDateTime(*date, QTime(0, 0), Qt::UTC)};
}

// A point before the last one or two digits, which the number reading takes as a thousands point
// ("12.50" is read as 1250): a decimal point of another program, most likely.
bool pointBeforeLastDigits(const QString& text)
{
    const qsizetype point = text.lastIndexOf(u'.');
    const qsizetype digits = text.size() - point - 1;
    if (point < 0 || digits < 1 || digits > 2 || text.contains(u','))
        return false;
    for (qsizetype i = point + 1; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            return false;
    }
    return true;
}

ConvertedValue readNumber(ConvertedValue converted, const QString& text)
{
    if (!converted.tooLong && converted.change == ValueChange::None && pointBeforeLastDigits(text))
        converted.change = ValueChange::PointAsThousands;
    return converted;
}

ConvertedValue formatted(double number, const QString& mask, int size)
{
    const QString text = format::Format(number, mask);
    if (text.size() > size)
        return {{}, true};
    return {text, false};
}

} // namespace

QString sourceText(const QVariant& value)
{
    return format::ToText(value);
}

ConvertedValue convertValue(const MasterDataKind& kind, int position, const QString& text,
                            const ConversionContext& context)
{
    const std::vector<ImportRead>& reads = kind.importRules.reads;
    const ImportRead read =
        std::size_t(position) < reads.size() ? reads[std::size_t(position)] : ImportRead::Text;
    if (text.isEmpty())
        return {read == ImportRead::Flag ? QVariant(qint64(0)) : QVariant(), false};
    const int size = kind.size(position);
    switch (read) {
    case ImportRead::Text:
        return cutText(text, size);
    case ImportRead::Date:
        return dateValue(text);
    case ImportRead::KnownGroup:
    case ImportRead::KnownKeyword: {
        ConvertedValue cut = cutText(text, size);
        const QStringList& known = read == ImportRead::KnownGroup ? context.groups : context.keywords;
        return known.contains(cut.value.toString(), Qt::CaseSensitive) ? cut : emptied();
    }
    case ImportRead::Provision: {
        const QString upper = text.left(size).toUpper();
        return upper == QLatin1String("J") || upper == QLatin1String("N") ? cutText(text, size) : emptied();
    }
    case ImportRead::Flag: {
        // A yes/no flag of one character: "1" gives 1, every other text 0.
        const std::optional<double> number = format::parseNumber(QStringView(text).left(size));
        return {qint64(number && std::nearbyint(*number) == 1.0 ? 1 : 0), false};
    }
    default:
        break;
    }
    // Number positions read the whole text: a stock or a quantity is never cut to its first digits.
    const std::optional<double> number = format::parseNumber(text);
    if (!number)
        return emptied();
    switch (read) {
    case ImportRead::Stock: {
        const std::optional<double> stored =
            format::parseNumber(format::Format(*number, context.quantityFormat));
        return readNumber(stored ? ConvertedValue{*stored} : emptied(), text);
    }
    case ImportRead::QuantityStep:
        return readNumber(formatted(*number, context.quantityFormat, size), text);
    case ImportRead::Price:
        return readNumber(formatted(*number, context.priceFormat, size), text);
    case ImportRead::PurchasePrice:
        return readNumber(formatted(*number, QStringLiteral("#,##0.00"), size), text);
    case ImportRead::DeliveryTime: {
        try {
            const QString digits = QString::number(format::CInt(*number));
            if (digits.size() > size)
                return {{}, true};
            return readNumber({digits}, text);
        } catch (const NumberedError&) {
            return {{}, true};
        }
    }
    default:
        return {};
    }
}

ConvertedValue convertCustomerValue(int position, const QString& text, const ConversionContext& context)
{
    return convertValue(customerKind(), position, text, context);
}

ConvertedValue convertSupplierValue(int position, const QString& text)
{
    return convertValue(supplierKind(), position, text, {});
}

ConvertedValue articleValue(int position, const QString& text, const ConversionContext& context)
{
    return convertValue(articleKind(), position, text, context);
}

} // namespace zv::exchange
