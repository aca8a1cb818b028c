#include "settings/document_numbers.h"

#include "platform/ui/messages/error_box.h"
#include "platform/runtime/runtime_error.h"
#include "app/state/firm_session.h"

#include <limits>

namespace zv
{
namespace
{

struct Kreis {
    QString counterField;
    QString documentField;
};

Kreis kreisOf(Belegnummernkreis kreis)
{
    if (kreis == Belegnummernkreis::Auftragsbestaetigung)
        return {QStringLiteral("AktVendrakbestNummer"), QStringLiteral("VendrakbestNummer")};
    return {QStringLiteral("AktLieferNummer"), QStringLiteral("Lieferscheinnummer")};
}

constexpr int InvalidUseOfNull = 94;

std::int32_t raised(std::int64_t n)
{
    if (n + 1 > std::numeric_limits<std::int32_t>::max())
        throw runtime::RuntimeError::standard(runtime::runtime_err::Overflow);
    return std::int32_t(n + 1);
}

std::optional<std::int32_t> shownOnFailure(Belegnummernkreis kreis)
{
    try {
        return naechsteBelegnummer(firmenDatenbank(), kreis);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        return std::nullopt;
    }
}

} // namespace

std::int32_t naechsteBelegnummer(db::Database& db, Belegnummernkreis kreis)
{
    const Kreis k = kreisOf(kreis);
    const QString firstRow = QStringLiteral("rowid = (SELECT min(rowid) FROM Version_Tabelle)");
    db::Transaction transaction(db);
    // A write first: the transaction holds the write lock before the counter is read.
    if (db.execute(
            QStringLiteral("UPDATE Version_Tabelle SET %1 = %1 WHERE %2").arg(k.counterField, firstRow)) == 0)
        throw db::jetError(db::err::NoCurrentRecord);
    const QVariant counter =
        db.scalar(QStringLiteral("SELECT %1 FROM Version_Tabelle WHERE %2").arg(k.counterField, firstRow));
    if (!counter.isValid() || counter.isNull())
        throw runtime::RuntimeError(InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    std::int32_t n = counter.toInt();
    const QString used =
        QStringLiteral("SELECT 1 FROM Rechnung_Tabelle WHERE %1 = ? LIMIT 1").arg(k.documentField);
    while (db.scalar(used, {QString::number(n)}).isValid())
        n = raised(n);
    db.execute(QStringLiteral("UPDATE Version_Tabelle SET %1 = ? WHERE %2").arg(k.counterField, firstRow),
               {raised(n)});
    transaction.commit();
    return n;
}

std::optional<std::int32_t> Next_VendrakbestNummer()
{
    return shownOnFailure(Belegnummernkreis::Auftragsbestaetigung);
}

std::optional<std::int32_t> Next_LieferNummer()
{
    return shownOnFailure(Belegnummernkreis::Lieferschein);
}

} // namespace zv
