#pragma once

#include <QString>
#include <optional>

// The markup calculator of the manual-article panel.
namespace zv::belege
{

// The unit price raised by a percentage, P + P × Z / 100, in the price format; nothing when the
// price or the percentage is empty (blanks only). A text that is no number is ConversionError 13.
std::optional<QString> preisMitAufschlag(const QString& preis, const QString& prozent,
                                         const QString& formatPreis);

} // namespace zv::belege
