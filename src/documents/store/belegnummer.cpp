#include "documents/store/belegnummer.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/format/decimal.h"
#include "platform/runtime/error_numbers.h"

#include <algorithm>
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

std::optional<int> zaehlerNachSpeichern(QStringView gespeichert, int bisher)
{
    const std::optional<Decimal> wert = Decimal::parse(gespeichert);
    if (!wert || *wert > Decimal(99'999'998))
        return std::nullopt;
    const auto ganz = static_cast<int>(wert->rounded(0).raw() / Decimal::Scale);
    return std::max(bisher, ganz + 1);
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

void rueckeZaehlerVor(db::Database& db, const QString& zaehlerfeld, const QString& nummer)
{
    const std::vector<db::Row> zeile =
        db.query(QStringLiteral("SELECT rowid, %1 FROM \"Version_Tabelle\" ORDER BY rowid LIMIT 1")
                     .arg(db::quotedName(zaehlerfeld)));
    if (zeile.empty())
        throw db::jetError(error_numbers::database::NoCurrentRecord);
    const std::optional<int> neu = zaehlerNachSpeichern(nummer, zeile.front().value(1).toInt());
    if (neu) {
        db.execute(QStringLiteral("UPDATE \"Version_Tabelle\" SET %1 = ? WHERE rowid = ?")
                       .arg(db::quotedName(zaehlerfeld)),
                   {*neu, zeile.front().value(0)});
    }
}

} // namespace zv::belege
