#include "documents/store/steuersatz_nach_datum.h"

#include "platform/format/format_mask.h"
#include "platform/runtime/runtime_error.h"

#include <cmath>

namespace zv::belege
{

namespace
{

QString prozentDerZeile(double zeile, const std::array<Steuersatz_Eintrag, 10>& steuersaetze)
{
    const double index = std::round(zeile);
    if (!(index >= 0 && index <= 9))
        throw runtime::RuntimeError::standard(runtime::runtime_err::SubscriptOutOfRange);
    return format::Format(steuersaetze[static_cast<std::size_t>(index)].Steuersatz,
                          QStringLiteral("#,##0.00"));
}

std::optional<QDate> datum(const QVariant& wert)
{
    if (wert.isNull())
        return std::nullopt;
    return wert.toDateTime().date();
}

std::optional<double> zahl(const QVariant& wert)
{
    if (wert.isNull())
        return std::nullopt;
    return wert.toDouble();
}

} // namespace

QString steuersatzAm(const UstGruppenzeile& gruppe, const QDate& heute,
                     const std::array<Steuersatz_Eintrag, 10>& steuersaetze)
{
    QString prozent;
    if (gruppe.bisDatum && heute <= *gruppe.bisDatum && gruppe.steuersatz1)
        prozent = prozentDerZeile(*gruppe.steuersatz1, steuersaetze);
    if (gruppe.abDatum && heute >= *gruppe.abDatum && gruppe.steuersatz2)
        prozent = prozentDerZeile(*gruppe.steuersatz2, steuersaetze);
    if (prozent.isEmpty() && gruppe.steuersatz2)
        prozent = prozentDerZeile(*gruppe.steuersatz2, steuersaetze);
    return prozent;
}

QString steuersatzDerGruppe(db::Database& db, const QString& umsatzsteuergruppe, const QDate& heute,
                            const std::array<Steuersatz_Eintrag, 10>& steuersaetze)
{
    if (umsatzsteuergruppe.isEmpty())
        return {};
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT \"bisDatum\", \"Steuersatz1\", \"abDatum\", \"Steuersatz2\" FROM "
                                "\"UstGruppe_Tabelle\" WHERE \"Umsatzsteuergruppe\" = ? LIMIT 1"),
                 {umsatzsteuergruppe});
    if (zeilen.empty())
        return {};
    const db::Row& z = zeilen.front();
    return steuersatzAm({datum(z.value(0)), zahl(z.value(1)), datum(z.value(2)), zahl(z.value(3))}, heute,
                        steuersaetze);
}

} // namespace zv::belege
