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

constexpr int kLagerartikel = 16;
constexpr int kProvision = 13;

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
    return {QDateTime(*date, QTime(0, 0))};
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

// How an article position reads its text.
enum class ArticleRule { Text, Provision, Stock, Flag, PurchasePrice, QuantityStep, Price, DeliveryTime };

ArticleRule articleRule(int position)
{
    if (position == kProvision)
        return ArticleRule::Provision;
    if (position == 14 || position == 15)
        return ArticleRule::Stock;
    if (position == kLagerartikel)
        return ArticleRule::Flag;
    if (position == 18 || position == 82 || position == 84 || position == 88 || position == 90)
        return ArticleRule::PurchasePrice;
    if (position >= 19 && position <= 78)
        return position % 2 == 1 ? ArticleRule::QuantityStep : ArticleRule::Price;
    if (position == 83 || position == 89)
        return ArticleRule::DeliveryTime;
    return ArticleRule::Text;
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

ConvertedValue convertCustomerValue(int position, const QString& text, const ConversionContext& context)
{
    const MasterDataKind& kind = customerKind();
    if (text.isEmpty())
        return {};
    if (kind.isDate(position))
        return dateValue(text);
    const QString& field = kind.fieldName(position);
    if (field == QLatin1String("Gruppe") || field == QLatin1String("Stichwort")) {
        ConvertedValue cut = cutText(text, kind.size(position));
        const QStringList& known = field == QLatin1String("Gruppe") ? context.groups : context.keywords;
        return known.contains(cut.value.toString(), Qt::CaseSensitive) ? cut : emptied();
    }
    return cutText(text, kind.size(position));
}

ConvertedValue convertSupplierValue(int position, const QString& text)
{
    return cutText(text, supplierKind().size(position));
}

QVariant articleDefault(int position)
{
    return position == kLagerartikel ? QVariant(qint64(0)) : QVariant();
}

ConvertedValue articleValue(int position, const QString& text, const ConversionContext& context)
{
    const MasterDataKind& kind = articleKind();
    if (text.isEmpty())
        return {articleDefault(position), false};
    const int size = kind.size(position);
    const ArticleRule rule = articleRule(position);
    switch (rule) {
    case ArticleRule::Text:
        return cutText(text, size);
    case ArticleRule::Provision: {
        const QString upper = text.left(size).toUpper();
        return upper == QLatin1String("J") || upper == QLatin1String("N") ? cutText(text, size) : emptied();
    }
    case ArticleRule::Flag: {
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
    switch (rule) {
    case ArticleRule::Stock: {
        const std::optional<double> stored =
            format::parseNumber(format::Format(*number, context.quantityFormat));
        return readNumber(stored ? ConvertedValue{*stored} : emptied(), text);
    }
    case ArticleRule::QuantityStep:
        return readNumber(formatted(*number, context.quantityFormat, size), text);
    case ArticleRule::Price:
        return readNumber(formatted(*number, context.priceFormat, size), text);
    case ArticleRule::PurchasePrice:
        return readNumber(formatted(*number, QStringLiteral("#,##0.00"), size), text);
    case ArticleRule::DeliveryTime: {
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
        return {articleDefault(position), false};
    }
}

} // namespace zv::exchange
