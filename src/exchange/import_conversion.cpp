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

QVariant cutText(const QString& text, int size)
{
    const QString cut = size > 0 ? text.left(size) : text;
    return cut.isEmpty() ? QVariant() : QVariant(cut);
}

QVariant dateValue(const QString& text)
{
    const QString day = text.size() >= 11 ? text.left(10) : text;
    const std::optional<QDate> date = format::parseDate(day);
    if (!date || !date->isValid())
        return {};
    return QDateTime(*date, QTime(0, 0));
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

QVariant customerValue(int position, const QString& text, const ConversionContext& context)
{
    const MasterDataKind& kind = customerKind();
    if (text.isEmpty())
        return {};
    if (kind.isDate(position))
        return dateValue(text);
    const QString& field = kind.fieldName(position);
    if (field == QLatin1String("Gruppe") || field == QLatin1String("Stichwort")) {
        const QString cut = text.left(kind.size(position));
        const QStringList& known = field == QLatin1String("Gruppe") ? context.groups : context.keywords;
        return known.contains(cut, Qt::CaseSensitive) ? QVariant(cut) : QVariant();
    }
    return cutText(text, kind.size(position));
}

QVariant supplierValue(int position, const QString& text)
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
        return {cutText(text, size), false};
    case ArticleRule::Provision: {
        const QString cut = text.left(size);
        const QString upper = cut.toUpper();
        return {upper == QLatin1String("J") || upper == QLatin1String("N") ? QVariant(cut) : QVariant(),
                false};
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
        return {articleDefault(position), false};
    switch (rule) {
    case ArticleRule::Stock: {
        const std::optional<double> stored =
            format::parseNumber(format::Format(*number, context.quantityFormat));
        return {stored ? QVariant(*stored) : QVariant(), false};
    }
    case ArticleRule::QuantityStep:
        return formatted(*number, context.quantityFormat, size);
    case ArticleRule::Price:
        return formatted(*number, context.priceFormat, size);
    case ArticleRule::PurchasePrice:
        return formatted(*number, QStringLiteral("#,##0.00"), size);
    case ArticleRule::DeliveryTime: {
        try {
            const QString digits = QString::number(format::CInt(*number));
            if (digits.size() > size)
                return {{}, true};
            return {digits, false};
        } catch (const NumberedError&) {
            return {{}, true};
        }
    }
    default:
        return {articleDefault(position), false};
    }
}

} // namespace zv::exchange
