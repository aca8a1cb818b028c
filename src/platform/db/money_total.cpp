#include "platform/db/money_total.h"

#include "platform/db/database.h"

namespace zv::db
{

namespace
{

constexpr int kCents = 2;

} // namespace

format::Decimal centAmount(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString().trimmed();
        return text.isEmpty() ? format::Decimal() : format::Decimal::fromText(text).rounded(kCents);
    }
    return format::Decimal::fromDouble(stored.toDouble()).rounded(kCents);
}

format::Decimal moneyTotal(const Database& db, const QString& sql, const QVariantList& params)
{
    format::Decimal total;
    for (const Row& row : db.query(sql, params))
        total += centAmount(row.value(0));
    return total;
}

} // namespace zv::db
