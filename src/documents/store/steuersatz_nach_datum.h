#pragma once

#include "app/state/global_state.h"
#include "platform/db/database/database.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The VAT percentage of an article by its VAT group: rate 1 up to and including bisDatum, rate 2
// from and including abDatum (rate 2 wins where both apply), else rate 2. The day that decides is
// today, not the document date.
namespace zv::belege
{

// One row of UstGruppe_Tabelle: the two rates are row indexes of Ust_Tabelle.
struct UstGruppenzeile {
    std::optional<QDate> bisDatum;
    std::optional<double> steuersatz1;
    std::optional<QDate> abDatum;
    std::optional<double> steuersatz2;
};

// The percentage "#,##0.00" of the rate that applies on `heute`, or the empty text when none does.
// RuntimeError 9 for a row index outside 0 to 9.
QString steuersatzAm(const UstGruppenzeile& gruppe, const QDate& heute,
                     const std::array<Steuersatz_Eintrag, 10>& steuersaetze);

// CheckSteuersatz: the percentage for the named VAT group on `heute`; the empty text when there is
// no such group.
QString steuersatzDerGruppe(db::Database& db, const QString& umsatzsteuergruppe, const QDate& heute,
                            const std::array<Steuersatz_Eintrag, 10>& steuersaetze);

} // namespace zv::belege
