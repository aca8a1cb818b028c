#pragma once

// The search condition of the cash book, built from one or two rows of field, operator and value.

#include "masterdata/kinds/jet_criteria.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zv::kasse
{

// The fields a search may name: the first 13 of EinAus_Tabelle, in their order.
const QStringList& suchfelder();

// The condition in the stored Jet syntax, read by the database layer's parser (values never reach
// SQL as text): a voucher date compares Sort_Datum1 as a date ("<" and ">" by date, "=" the day;
// Like compares the stored text), a number field the typed number, a text field the typed text as a
// quoted literal. Throws format::ConversionError 13 for a date or number that is none, db::DbError
// 3075 for an operator or joining word not offered.
QString suchKriterium(const KriteriumZeile& zeile1, const QString& verknuepfung,
                      const std::optional<KriteriumZeile>& zeile2);

} // namespace zv::kasse
