#include "documents/store/belegnummer.h"

#include "platform/db/core/db_error.h"
#include "platform/format/decimal.h"
#include "platform/runtime/error_numbers.h"

#include <limits>

namespace zv::belege
{

using format::Decimal;

std::optional<QString> naechsteFreieNummer(QStringView vergeben)
{
    const std::optional<Decimal> wert = Decimal::parse(vergeben);
    if (!wert || wert->rounded(0) != *wert)
        return std::nullopt;
    const std::int64_t ganz = wert->raw() / Decimal::Scale;
    if (ganz >= std::numeric_limits<std::int32_t>::max() || ganz < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return QString::number(ganz + 1);
}

std::optional<QString> schreibeUnterFreierNummer(const QString& nummer,
                                                 const std::function<void(const QString&)>& schreibe)
{
    QString versuch = nummer;
    for (;;) {
        try {
            schreibe(versuch);
            return versuch;
        } catch (const db::DbError& fehler) {
            if (fehler.number() != error_numbers::database::DuplicateKey)
                throw;
            const std::optional<QString> naechste = naechsteFreieNummer(versuch);
            if (!naechste)
                return std::nullopt;
            versuch = *naechste;
        }
    }
}

QString nummerVergebenMeldung(const QString& nummer)
{
    return QStringLiteral("Die Nummer %1 ist schon vergeben. Bitte eine andere Nummer eingeben.").arg(nummer);
}

} // namespace zv::belege
