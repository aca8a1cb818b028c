#include "settings/vat_groups.h"

#include "platform/format/format.h"

namespace zv
{
namespace
{

std::optional<QDate> dateOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.canConvert<QDateTime>() && value.toDateTime().isValid())
        return value.toDateTime().date();
    return format::parseDate(value.toString());
}

} // namespace

Gruppensaetze zuSpeicherndeGruppensaetze(const QVariant& bis, bool bisGeaendert, const QVariant& ab,
                                         bool abGeaendert, bool mitDatum)
{
    if (mitDatum)
        return {bis, ab};
    return {abGeaendert ? ab : bis, bisGeaendert ? bis : ab};
}

std::optional<int> Ust_Index_der_Gruppe(const QVariant& bisDatum, const QVariant& steuersatz1,
                                        const QVariant& abDatum, const QVariant& steuersatz2,
                                        const QDate& tag)
{
    auto index = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? std::optional<int>(v.toInt()) : std::nullopt;
    };
    std::optional<int> result;
    if (const auto bis = dateOf(bisDatum); bis && tag <= *bis && index(steuersatz1))
        result = index(steuersatz1);
    if (const auto ab = dateOf(abDatum); ab && tag >= *ab && index(steuersatz2))
        result = index(steuersatz2);
    if (!result)
        result = index(steuersatz2);
    return result;
}

QString normalisiertesGruppendatum(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString dotted = text;
    dotted.replace(QLatin1Char(','), QLatin1Char('.'));
    dotted.replace(QLatin1Char('/'), QLatin1Char('.'));
    const std::optional<QDate> date = format::parseDate(dotted);
    return date ? format::dateText(*date) : QString();
}

void CheckUstName(db::Database& db, const QString& alterName, const QString& neuerName)
{
    if (alterName == neuerName)
        return;
    db.execute(
        QStringLiteral("UPDATE Artikel_Tabelle SET Umsatzsteuergruppe = ? WHERE Umsatzsteuergruppe = ?"),
        {neuerName, alterName});
}

} // namespace zv
