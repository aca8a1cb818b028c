#pragma once

#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <array>
#include <optional>

namespace zv::kasse
{

// The balances of the seven places (0 to 4 the banks, 5 "Kasse", 6 "Sonstiges") over the
// bookings of one year: its income ("E") less everything else, exact to the cent. Nothing for a
// year without bookings (the balances are then shown empty, not as 0,00). Raises error 9 for a
// booking without a place 0 to 6.
std::optional<std::array<format::Decimal, 7>> Berechne_Kontostand(const db::Database& jahr);

} // namespace zv::kasse
