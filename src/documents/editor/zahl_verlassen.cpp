#include "documents/editor/zahl_verlassen.h"

#include "platform/format/decimal.h"
#include "platform/format/format_mask.h"
#include "platform/format/typed_amount.h"

namespace zv::belege
{

using format::Decimal;

VerlasseneZahl verlasseZahl(const QString& text, Zahlbox art)
{
    const QString getrimmt = text.trimmed();
    if (getrimmt.isEmpty())
        return {text};
    // A quantity is no amount: its points stay as the runtime reads them.
    const std::optional<Decimal> zahl =
        art == Zahlbox::Menge ? Decimal::parse(getrimmt) : format::parseStoredTypedAmount(getrimmt);
    const QString zweiStellen = QStringLiteral("#,##0.00");
    if (art == Zahlbox::Menge) {
        if (zahl && zahl->rounded(0) != *zahl)
            return {format::Format(*zahl, zweiStellen)};
        return {text};
    }
    if (!zahl)
        return {QString()};
    if (art == Zahlbox::Preis) {
        if (*zahl >= Decimal(1'000'000))
            return {QString(), true};
        return {format::Format(*zahl, zweiStellen)};
    }
    // A percentage is shown and stored with two decimals: what rounds to 100,00 is 100.
    if (zahl->rounded(2) >= Decimal(100))
        return {QString(), true};
    return {format::Format(*zahl, zweiStellen)};
}

} // namespace zv::belege
