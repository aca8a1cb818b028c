#pragma once

#include "documents/store/beleg_summen.h"
#include "documents/store/positions_erfassung.h"

#include <array>
#include <optional>

// The part payments of a document never exceed its gross amount: what was paid is at most what the
// document asks for, so the amount due never becomes negative through them.
namespace zv::belege
{

// The header boxes of the three part payments' amounts.
inline constexpr std::array<int, 3> kTeilzahlungsboxen = {11, 13, 15};

// Nothing when the part payments fit the document's totals; otherwise the reason, with the box of
// the payment by which they first exceed the gross amount (11, 13 or 15). Raises ConversionError 13
// for a payment that is no number; an empty payment is none.
std::optional<Ablehnung> pruefeTeilzahlungen(const Belegsummen& summen,
                                             const std::array<QString, 3>& teilzahlungen);

} // namespace zv::belege
