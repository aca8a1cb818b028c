#pragma once

// How a booking counts in the total of its account. An income account ("E") takes income, an
// expense account ("A") takes expenses; a booking the other way round is a refund or a correction
// and lowers the account's total (a refund of fuel costs booked as income on "Kfz-Kosten" lowers
// the costs, as the income-surplus statement counts it). Accounts of the other kinds (fixed asset,
// private, neutral, none) have no direction of their own: every booking counts as it stands.
// The year-end shares and the account totals of the evaluations count through this one rule.

#include "platform/format/decimal.h"

#include <QString>

namespace zv::kasse
{

format::Decimal betragImKonto(const QString& eaKonto, const QString& einAus, const format::Decimal& betrag);
// The same for a direction as the stored bytes of its cell (a pass over a year's rows makes no
// string of each).
format::Decimal betragImKonto(const QString& eaKonto, QLatin1StringView einAus,
                              const format::Decimal& betrag);

} // namespace zv::kasse
