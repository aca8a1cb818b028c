#include "settings/number_ranges.h"

#include "platform/runtime/runtime_error.h"

#include <QStringList>

namespace zv
{

void ladeNummernkreise(db::Database& db, Nummernkreise& gelesen)
{
    QStringList felder;
    for (const zaehler::Zaehler zaehler : zaehler::Nummernkreise)
        felder << zaehler::feldname(zaehler);
    const auto rows = db.query(
        QStringLiteral("SELECT %1 FROM Version_Tabelle ORDER BY rowid LIMIT 1").arg(felder.join(", ")));
    if (rows.empty())
        throw db::jetError(db::err::NoCurrentRecord);
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        const QVariant wert = rows.front().value(int(i));
        if (!wert.isValid())
            throw runtime::RuntimeError(94, QStringLiteral("Invalid use of Null"));
        gelesen[i] = QString::number(wert.toLongLong());
    }
}

void speichereNummernkreise(db::Database& db, const Nummernkreise& texte)
{
    std::array<std::int64_t, 7> werte{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const QString text = texte[i].trimmed();
        qint64 zahl = 1;
        if (!text.isEmpty()) {
            bool ok = false;
            zahl = text.toLongLong(&ok);
            if (!ok)
                throw runtime::RuntimeError::standard(runtime::runtime_err::TypeMismatch);
            if (zahl < INT32_MIN || zahl > INT32_MAX)
                throw runtime::RuntimeError::standard(runtime::runtime_err::Overflow);
        }
        werte[i] = zahl;
    }
    zaehler::setzeNummernkreise(db, werte);
}

} // namespace zv
